#pragma once

#include <functional>

namespace bench {

/// How often a frame allocates on this thread, over two seconds' worth of them. The program's global allocator counts,
/// so what C libraries and the graphics driver take from malloc is left out.
double allocationsPerFrame(const std::function<void()>& frame);

} // namespace bench
