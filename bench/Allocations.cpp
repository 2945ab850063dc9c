/*
 * Replaces the program's global new and delete so that each successful or failed allocation raises
 * a counter for its thread, and averages that count over 120 runs of a frame.
 */
#include "bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

} // namespace

void* operator new(std::size_t size) {
    ++count;
    // malloc(0) may return null, which would be taken here for memory running out.
    if (void* block = std::malloc(size > 0 ? size : 1))
        return block;
    throw std::bad_alloc{};
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept {
    std::free(block);
}

double bench::allocationsPerFrame(const std::function<void()>& frame) {
    constexpr int FRAMES = 120;
    const std::size_t before = count;
    for (int i = 0; i < FRAMES; ++i)
        frame();
    return static_cast<double>(count - before) / FRAMES;
}
