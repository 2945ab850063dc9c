#pragma once

namespace engine {
class Scope;
}

namespace game {

/// Asks in the device's own dialog for a rating in the store, unless the player has once agreed to give one.
void linkScorePop(engine::Scope& owner);

} // namespace game
