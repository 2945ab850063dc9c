#pragma once

#include <exception>

namespace desktop {

/// Tells the player why the game cannot start, in the game's own window and letters: one who started it from the
/// desktop has no terminal to read. Returns once the player has closed it, at once where no window can be opened.
void showStartFailure(const std::exception& error);

/// The message itself, in the device's language, on the running engine's system layer.
void openStartFailure(const std::exception& error);

} // namespace desktop
