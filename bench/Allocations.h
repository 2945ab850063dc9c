#pragma once

#include <cstddef>

namespace bench {

/// How often this thread has allocated so far. The program's global allocator counts.
std::size_t allocations();

} // namespace bench
