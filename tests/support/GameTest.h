#pragma once

#include "support/EngineTest.h"

#include <memory>

namespace game {
class Main;
}

namespace server {
class Server;
}

namespace test {

/// The fixture for plays of the real game against the real built-in server, whose clock is the fake device's.
/// Set the device, the seed and the files first, then `start`.
class GameTest : public EngineTest {
protected:
    GameTest();
    ~GameTest() override;

    /// The server's content file; empty for its default. Read when the server is first needed.
    std::string serverContent;
    /// Set it to play against another server, such as a scripted one.
    std::string serverAddress;

    /// Gives the device the desktop's sample ads, offerwalls and store. Call it before `start`.
    void useStandIns();

    /// Launches the game, as a tap on its icon does. No time passes.
    void start();
    /// Ends the run without warning and launches another on the same files and server.
    void restart() { start(); }
    /// Launches the game and waits until the title's buttons answer.
    void startAtTitle();
    /// Presses Play on the title, and waits until the hub can be touched.
    void pressPlay();
    /// Both of them.
    void startAtHub();
    /// Waits out a screen change that has just been asked for.
    void waitForScreen();
    /// The same, and then closes whatever the arrival brought up: an advert, a pop-up.
    void arrive();

    [[nodiscard]] game::Main& app() const { return *_main; }
    [[nodiscard]] server::Server& builtInServer();

private:
    TempDir _serverDir;
    std::unique_ptr<server::Server> _server;
    std::unique_ptr<game::Main> _main;
};

} // namespace test
