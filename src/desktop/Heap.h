#pragma once

namespace desktop {

/// Sets the C library's allocator up for a game that decodes large pictures now and then and is small otherwise.
/// Call it before any other thread starts.
void tuneHeap();

} // namespace desktop
