#include "desktop/Heap.h"

#include <malloc.h>

namespace desktop {

void tuneHeap() {
    // Left alone, the threshold rises to the largest block ever freed, and the room of decoded pages is then kept.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // Each of the built-in server's threads would otherwise grow a heap of its own.
    mallopt(M_ARENA_MAX, 2);
}

} // namespace desktop
