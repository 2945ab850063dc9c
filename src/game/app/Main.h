#pragma once

#include "engine/core/Scope.h"
#include "game/base/GameLayer.h"
#include "game/base/Single.h"

#include <string>

namespace engine {
class Image;
}

namespace game {

class Game;

/// Where the game's two servers are: scheme and host, with no slash at the end.
struct Servers {
    std::string game;
    std::string upload;
};

/// One run of the game on the running engine, from its construction to its destruction. It shows the splash, finds
/// out who is playing, builds the root object behind the splash, and follows the application's lifecycle.
class Main : public GameLayer {
public:
    /// Puts up the splash and nothing else, so that the first frame can show it while the rest starts.
    Main();
    /// Starts everything else: the servers' addresses, who is playing, the ads, the exit dialog and sound.
    void start(const Servers& servers);
    ~Main() override;

    /// Tells the player, once, that their saved game could not be kept and that a new one starts. Call it once the
    /// game has started.
    static void tellSaveStartedOver();

    void setVisibleGame(bool visible) override;
    void touchableGame(bool on) override;

private:
    void showSplash();
    void identify(std::string advertisingId);
    void createGame();
    void checkLoaded();
    void followLifecycle();

    Singles _singles;
    engine::Image* _splash = nullptr;
    bool _splashShownLongEnough = false;
    Game* _game = nullptr;
    engine::Scope _awaitingAdId;
    engine::Scope _whileSplash;
    engine::Scope _scope;
};

} // namespace game
