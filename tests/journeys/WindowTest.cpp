#include "support/GameTest.h"
#include "support/VirtualScreen.h"

#include <filesystem>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

/// Plays the real program in a real window. It runs at whatever pace the machine allows, so the test goes by what it
/// sees, and learns what to look for from a play in the harness.
class Window : public test::GameTest {
protected:
    struct Sight {
        engine::Bitmap screen;
        engine::Point at;
    };

    static Sight sightOf(const char* picture) { return {screenshot(), test::Player::Place{picture}.point()}; }

    [[nodiscard]] bool sees(const Sight& sight) const { return screen.matches(sight.screen, sight.at); }

    static bool soon(const std::function<bool()>& condition) {
        for (const auto deadline = Clock::now() + 4s; Clock::now() < deadline; std::this_thread::sleep_for(30ms))
            if (condition())
                return true;
        return false;
    }

    test::VirtualScreen screen;
};

TEST_F(Window, TheProgramIsClickedThroughToTheHubAndQuitsThroughItsDialog) {
    startAtTitle();
    const Sight title = sightOf("moregameBtn");
    startAtHub();
    const Sight hub = sightOf("cookBtn");
    player.pressBack();
    const Sight quit = sightOf("exitOk");
    const Sight stay = sightOf("exitCancel");

    const test::TempDir home;
    test::Process game{
        screen.commandOn({"LC_ALL=en_US.UTF-8", "LANG=en_US.UTF-8", "LANGUAGE=", "SDL_AUDIODRIVER=dummy",
                          std::filesystem::path{assetDir()}.replace_filename("dorva"), "--data-dir", home.path()})};
    bool reachedHub = false;
    bool askedToQuit = false;
    for (const auto deadline = Clock::now() + 5min; !game.status() && Clock::now() < deadline;) {
        if (!soon([&] { return sees(quit) || sees(hub) || sees(title); })) {
            screen.pressEscape(); // Closes the sample advertisement that may greet a player.
        } else if (sees(quit)) {
            screen.click(reachedHub ? quit.at : stay.at);
            askedToQuit = reachedHub;
            soon([&] { return !sees(quit); });
        } else if (sees(hub)) {
            reachedHub = true;
            screen.pressEscape();
            soon([&] { return !sees(hub); });
        } else if (sees(title)) {
            screen.click({240, 604});
            soon([&] { return !sees(title); });
        }
    }
    EXPECT_TRUE(reachedHub);
    EXPECT_TRUE(askedToQuit);
    EXPECT_EQ(game.status(), 0);
}

TEST_F(Window, AGameWhoseServerRecordsAreDamagedStillStarts) {
    startAtTitle();
    const Sight title = sightOf("moregameBtn");
    const test::TempDir home;
    home.write("server/server.db", "no database");
    test::Process game{
        screen.commandOn({"LC_ALL=en_US.UTF-8", "LANG=en_US.UTF-8", "LANGUAGE=", "SDL_AUDIODRIVER=dummy",
                          std::filesystem::path{assetDir()}.replace_filename("dorva"), "--data-dir", home.path()})};
    bool started = false;
    for (const auto deadline = Clock::now() + 60s; !started && !game.status() && Clock::now() < deadline;)
        started = soon([&] { return sees(title); });
    EXPECT_TRUE(started);
    EXPECT_EQ(home.read("server/server.db.damaged"), "no database");
}

TEST_F(Window, AGameThatCannotStartSaysWhyInAWindow) {
    const test::TempDir home;
    const std::string program = std::filesystem::path{assetDir()}.replace_filename("dorva");
    const char* sanitizing = std::getenv("ASAN_OPTIONS");
    // As from the desktop's menu: nobody reads what it prints.
    test::Process game{screen.commandOn(
        {"LANG=en_US.UTF-8", std::string{"ASAN_OPTIONS="} + (sanitizing ? sanitizing : "") + ":detect_leaks=0", "sh",
         "-c", R"(exec "$0" --data-dir "$1" </dev/null >/dev/null 2>&1)", program, home.write("file", "") + "/below"})};
    const auto within = [](const std::function<bool()>& condition) {
        for (const auto deadline = Clock::now() + 60s; Clock::now() < deadline; std::this_thread::sleep_for(100ms))
            if (condition())
                return true;
        return false;
    };
    ASSERT_TRUE(within([&] { return screen.focusWindow("Dorva's Kitchen"); }));
    EXPECT_FALSE(game.status()) << "it waits for the player to read it";
    screen.pressEscape();
    EXPECT_TRUE(within([&] { return game.status().has_value(); }));
    EXPECT_EQ(game.status(), 1);
}

} // namespace
