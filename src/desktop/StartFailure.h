#pragma once

#include <string>

namespace desktop {

/// Tells the player why the game cannot start, in a window of its own: one who started it from the desktop has no
/// terminal to read. Returns once the window is closed, at once where there is no display.
void showStartFailure(const std::string& reason);

} // namespace desktop
