#pragma once

#include <string>

namespace game {

/// The id by which the servers know the player. The first run takes it from the device, or invents one, and every
/// later run reads it back from its file.
[[nodiscard]] std::string persistentUserId();

} // namespace game
