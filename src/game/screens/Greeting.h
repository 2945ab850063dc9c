#pragma once

namespace game {

/// What the hub does on its first arrival in a run: it credits what the server held for the player, and opens the
/// new games, the bonus messages and the notices.
void greetPlayer();

} // namespace game
