#include "desktop/DataFolder.h"
#include "desktop/StartFailure.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "support/GameTest.h"
#include "support/VirtualScreen.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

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

    /// The same, for as long as the program may take to start.
    static bool within(const std::function<bool()>& condition) {
        for (const auto deadline = Clock::now() + 60s; Clock::now() < deadline; std::this_thread::sleep_for(100ms))
            if (condition())
                return true;
        return false;
    }

    /// Whether the game, started in English on the data folder `home`, reaches the title that `title` shows.
    [[nodiscard]] bool reachesTitle(const test::TempDir& home, const Sight& title) const {
        test::Process game{
            screen.commandOn({"LC_ALL=en_US.UTF-8", "LANG=en_US.UTF-8", "LANGUAGE=", "SDL_AUDIODRIVER=dummy",
                              std::filesystem::path{assetDir()}.replace_filename("dorva"), "--data-dir", home.path()})};
        bool started = false;
        for (const auto deadline = Clock::now() + 60s; !started && !game.status() && Clock::now() < deadline;)
            started = soon([&] { return sees(title); });
        return started;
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

/// The size of what is darker than the sky within an area: of a button's outline, with what it holds.
engine::Size darkExtent(const engine::Bitmap& picture, const engine::Rect& area) {
    int left = picture.width();
    int right = -1;
    int top = picture.height();
    int bottom = -1;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.bottom()); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.right()); ++x)
            if (const engine::Pixel seen = picture.at(x, y); seen.r + seen.g + seen.b < 300) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1)};
}

TEST_F(Window, AShownWindowMakesItsLargeTexturesOnAThreadOfItsOwn) {
    // Filling a large texture takes the driver a frame's time, which the game's window spends beside its frames only
    // where its graphics context comes from the same interface as the one that makes textures aside.
    test::Process window{screen.commandOn({DORVA_WINDOW_TEXTURES})};
    EXPECT_EQ(window.wait(), 0);
}

TEST_F(Window, AWindowOfAnotherShapeKeepsTheStageRoundAndUnderTheMouse) {
    startAtTitle();
    const Sight title = sightOf("moregameBtn");
    const engine::Rect button = player.findAll("soundBtn").back()->stageBounds();
    const Sight before{screenshot(), button.centre()};
    player.tap(button.centre());
    const Sight after{screenshot(), button.centre()};
    const engine::Size round = darkExtent(before.screen, button);
    ASSERT_NEAR(round.width, round.height, 2);

    test::VirtualScreen wide{{1000, 1100}};
    const test::TempDir home;
    test::Process game{
        wide.commandOn({"LANG=en_US.UTF-8", "SDL_AUDIODRIVER=dummy",
                        std::filesystem::path{assetDir()}.replace_filename("dorva"), "--data-dir", home.path()})};
    ASSERT_TRUE(within([&] { return wide.matches(title.screen, title.at); }));

    // Neither is large enough to draw the stage larger, so it stands at its own size in the middle, with bars on two
    // sides. Stretched, the button would be twice as wide as it is high in the first, and a quarter higher in the
    // second.
    for (const engine::Size size : {engine::Size{960, 800}, engine::Size{480, 1000}}) {
        wide.resizeWindow("Dorva's Kitchen", size);
        const engine::Point corner{(size.width - engine::STAGE_SIZE.width) / 2,
                                   (size.height - engine::STAGE_SIZE.height) / 2};
        // The sound may be on or off: the button shows which.
        const auto showing = [&](const Sight& sight) { return wide.matches(sight.screen, sight.at, corner); };
        ASSERT_TRUE(within([&] { return showing(before) || showing(after); })) << size.width;
        const Sight& next = showing(before) ? after : before;

        const engine::Rect drawn{button.x + corner.x, button.y + corner.y, button.width, button.height};
        const engine::Size seen = darkExtent(wide.windowPixels(), drawn);
        EXPECT_NEAR(seen.width, round.width, 2) << size.width;
        EXPECT_NEAR(seen.height, round.height, 2) << size.width;

        wide.click(button.centre() + corner);
        EXPECT_TRUE(within([&] { return showing(next); })) << size.width;
    }
}

TEST_F(Window, AGameWhoseServerRecordsAreDamagedStillStarts) {
    startAtTitle();
    const Sight title = sightOf("moregameBtn");
    const test::TempDir home;
    home.write("server/server.db", "no database");
    EXPECT_TRUE(reachesTitle(home, title));
    EXPECT_EQ(home.read("server/server.db.damaged"), "no database");
}

TEST_F(Window, AGameWithFilesWhereItsFoldersShouldBeStillStarts) {
    startAtTitle();
    const Sight title = sightOf("moregameBtn");
    const test::TempDir home;
    home.write("storage", "an old save");
    home.write("server", "old records");
    EXPECT_TRUE(reachesTitle(home, title));
    EXPECT_EQ(home.read("storage.damaged"), "an old save");
    EXPECT_EQ(home.read("server.damaged"), "old records");
    EXPECT_TRUE(std::filesystem::is_directory(home.path() + "/storage"));
}

TEST_F(Window, TheSplashStillAnswersWhileTheServerWaitsForItsContent) {
    start();
    const Sight splash{screenshot(), {240, 330}};
    test::VirtualScreen wide{{1000, 1100}};
    const test::TempDir home;
    // A pipe, as a shell gives for the output of a command: nothing comes through it until the test writes.
    const std::string content = home.path() + "/content";
    ASSERT_EQ(mkfifo(content.c_str(), S_IRUSR | S_IWUSR), 0);
    test::Process game{wide.commandOn({"LANG=en_US.UTF-8", "SDL_AUDIODRIVER=dummy",
                                       std::filesystem::path{assetDir()}.replace_filename("dorva"), "--data-dir",
                                       home.path(), "--server-content", content})};
    ASSERT_TRUE(within([&] { return wide.matches(splash.screen, splash.at); }));

    // Drawn out wider, the window shows the splash in its middle again, although the server has not started.
    wide.resizeWindow("Dorva's Kitchen", {960, 800});
    EXPECT_TRUE(soon([&] { return wide.matches(splash.screen, splash.at, {240, 0}); }));

    // Once the content comes through, the game goes on.
    int pipe = -1;
    ASSERT_TRUE(within([&] { return (pipe = open(content.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }))
        << "the server never opened its content";
    EXPECT_EQ(write(pipe, "{}", 2), 2);
    close(pipe);
    EXPECT_TRUE(within([&] { return !wide.matches(splash.screen, splash.at, {240, 0}); }));
    EXPECT_FALSE(game.status());
}

TEST_F(Window, AGameThatCannotStartSaysWhyInItsOwnWindowInThePlayersLanguage) {
    const test::TempDir home;
    const std::string program = std::filesystem::path{assetDir()}.replace_filename("dorva");
    const desktop::DataFolder held{home.path() + "/held"};
    struct Case {
        const char* language;
        std::string folder;
        std::exception_ptr error;
        const char* heading;
        const char* agree;
    };
    const Case cases[] = {
        {"ko_KR", home.write("file", "") + "/below",
         std::make_exception_ptr(desktop::DataFolder::Unwritable{home.path() + "/file/below", ENOTDIR}),
         "게임을 시작할 수 없어요.", "확인"},
        {"ja_JP", held.path(), std::make_exception_ptr(desktop::DataFolder::InUse{held.path()}),
         "ゲームはすでに起動しています。", "OK"},
    };
    for (const auto& [language, folder, error, words, agree] : cases) {
        // What the message looks like where its reason does not reach, from the same message in the harness.
        device.localeName = std::string{language}.replace(2, 1, "-");
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& each) {
            desktop::openStartFailure(each);
        }
        player.wait(1s);
        const auto fields = player.textFields();
        const auto highest = std::min_element(fields.begin(), fields.end(), [](const auto* one, const auto* other) {
            return one->stageBounds().y < other->stageBounds().y;
        });
        const auto ok =
            std::find_if(fields.begin(), fields.end(), [&](const auto* one) { return one->text() == agree; });
        ASSERT_NE(ok, fields.end());
        ASSERT_EQ((*highest)->text(), words);
        const Sight heading{screenshot(), test::Player::Place{**highest}.point()};
        const Sight button{screenshot(), test::Player::Place{**ok}.point()};
        player.tapText(agree);

        const char* sanitizing = std::getenv("ASAN_OPTIONS");
        // As from the desktop's menu: nobody reads what it prints.
        test::Process game{
            screen.commandOn({"LANG=" + std::string{language} + ".UTF-8",
                              std::string{"ASAN_OPTIONS="} + (sanitizing ? sanitizing : "") + ":detect_leaks=0", "sh",
                              "-c", R"(exec "$0" --data-dir "$1" </dev/null >/dev/null 2>&1)", program, folder})};
        ASSERT_TRUE(within([&] { return sees(heading) && sees(button); })) << language;
        EXPECT_FALSE(game.status()) << "it waits for the player to read it";
        screen.click(button.at);
        EXPECT_TRUE(within([&] { return game.status().has_value(); })) << language;
        EXPECT_EQ(game.status(), 1) << language;
    }
}

} // namespace
