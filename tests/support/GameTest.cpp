#include "support/GameTest.h"

#include "desktop/samples/StandIns.h"
#include "game/app/Main.h"
#include "server/Server.h"

namespace test {

GameTest::GameTest() = default;

GameTest::~GameTest() {
    // The game goes before the engine it runs on, here as in start.
    _main.reset();
    // The old engine takes its open connections with it, for which the server would otherwise wait.
    restartEngine();
}

void GameTest::useStandIns() {
    device.standIns = std::make_shared<desktop::StandIns>(&builtInServer());
}

void GameTest::start() {
    _main.reset();
    restartEngine();
    // With an address set by the test, start does not make the built-in server.
    const std::string address = serverAddress.empty() ? builtInServer().address() : serverAddress;
    _main = std::make_unique<game::Main>();
    _main->start({address, address});
}

server::Server& GameTest::builtInServer() {
    // Made once, at the first call: content and seed have to be set before that, and also before
    // useStandIns, which calls this too.
    if (!_server)
        _server = std::make_unique<server::Server>(server::Settings{
            .dataDir = _serverDir.path(),
            .assetDir = assetDir(),
            .contentFile = serverContent,
            .clock = [this] { return device.wallTime().time_since_epoch() / 1s; },
            .seed = seed,
        });
    return *_server;
}

void GameTest::startAtTitle() {
    start();
    player.waitFor("bgPattern");
    player.wait(3.4s);
}

void GameTest::startAtHub() {
    startAtTitle();
    pressPlay();
}

void GameTest::pressPlay() {
    player.tap({240, 604});
    waitForScreen();
    // The first arrival always asks for an interstitial.
    if (device.standIns) {
        player.waitFor("sampleClose");
        player.wait(0.5s);
        player.tap("sampleClose");
        player.wait(0.5s);
    }
}

void GameTest::waitForScreen() {
    player.waitFor("interLoad");
    player.waitUntil([] { return !Player::sees("interLoad"); });
}

void GameTest::arrive() {
    waitForScreen();
    player.wait(1s);
    // Each press of the back key may close one thing and uncover another, so it is repeated until
    // nothing takes it.
    while (device.takeBackKey())
        player.wait(0.5s);
    if (Player::sees("xBtn")) {
        player.tap("xBtn");
        player.wait(0.5s);
    }
}

} // namespace test
