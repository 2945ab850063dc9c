#pragma once

#include "game/base/Text.h"

#include <functional>

namespace engine {
class Scope;
}

namespace game {

/// Asks a yes-or-no question in the device's own dialog. Yes stands first, except where the buttons are English.
/// The buttons are in the language that the question comes in.
void askNatively(engine::Scope& owner, std::string title, const Text& question, std::function<void()> onYes);

} // namespace game
