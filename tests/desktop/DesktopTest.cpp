/*
 * Tests the desktop host piece by piece: the pacer that turns elapsed time into ticks, the box
 * that places the stage in a window, the link opener, alerts and toasts, the start failure
 * messages, the data folder, and the program's own refusals. The pacing tests pass times they make
 * up, so they do not sleep, while the opener tests wait in real time for child processes. The
 * Program tests run the built executable through a shell and read what it prints. The fixtures
 * derive from EngineTest and drive its runtime through ticks and the player.
 */
#include "desktop/DataFolder.h"
#include "desktop/DesktopDevice.h"
#include "desktop/Letterbox.h"
#include "desktop/Pacer.h"
#include "desktop/StartFailure.h"
#include "engine/HostPort.h"
#include "engine/Input.h"
#include "engine/text/TextField.h"
#include "engine/text/Utf8.h"
#include "game/extensions/ExtensionIds.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/wait.h>
#include <thread>

namespace {

using namespace desktop;
using testing::ElementsAre;

TEST(Pacer, GivesSixtyTicksASecondOnAnyDisplayAndForgetsALongStall) {
    for (const int rate : {30, 60, 144}) {
        const Pacer::Clock::time_point start{};
        Pacer pacer{start};
        int ticks = 0;
        // At 30 frames a second a frame owes two ticks. The last frame falls one frame short of
        // ten seconds and the first already gives a tick at time zero, hence the margin of 2.
        for (int frame = 0; frame < 10 * rate; ++frame)
            ticks += pacer.takeTicks(start + frame * 1'000'000'000ns / rate);
        EXPECT_NEAR(ticks, 600, 2) << rate;

        // A minute owes about 3600 ticks, yet 4 are given and the rest dropped: 17 ms later a
        // single tick is due, not a backlog.
        EXPECT_EQ(pacer.takeTicks(start + 1min), 4);
        EXPECT_EQ(pacer.takeTicks(start + 1min + 17ms), 1);
    }
}

TEST(Letterbox, TheStageKeepsItsShapeAndTheMouseFindsItThroughTheSameBox) {
    struct Case {
        engine::Size window;
        engine::Size pixels;
        engine::Rect box;
        engine::Size screen;
    };
    // The scale is the smaller of the two ratios to 480 by 800, and the spare room is split in
    // half. At 1441 by 1600 the scale is 2, so the box is 960 wide, and half of the 481 spare
    // pixels, 240.5, becomes 240. The last column is the box's size in window units: 600 by 1000
    // pixels make 300 by 500 when a unit has two pixels each way.
    const Case cases[] = {
        {{480, 800}, {480, 800}, {0, 0, 480, 800}, {480, 800}},
        {{960, 800}, {960, 800}, {240, 0, 480, 800}, {480, 800}},
        {{480, 1000}, {480, 1000}, {0, 100, 480, 800}, {480, 800}},
        {{1441, 1600}, {1441, 1600}, {240, 0, 960, 1600}, {960, 1600}},
        {{600, 500}, {1200, 1000}, {300, 0, 600, 1000}, {300, 500}}, // two pixels to a unit each way
    };
    for (const auto& [window, pixels, box, screen] : cases) {
        const Letterbox letterbox{window, pixels};
        EXPECT_EQ(letterbox.pixels(), box) << window.width;
        EXPECT_EQ(letterbox.screen(), screen) << window.width;

        const engine::Rect stage{0, 0, 480, 800};
        const engine::Rect inWindow = letterbox.toWindow(stage);
        // The stage's place is given in window units, so it is scaled to pixels before it is
        // compared with the box.
        EXPECT_EQ(inWindow.width * pixels.width / window.width, box.width) << window.width;
        for (const engine::Point corner : {stage.topLeft(), engine::Point{480, 800}}) {
            // toWindow takes a rectangle, so a corner travels as one of no size.
            const engine::Point back = letterbox.toStage(letterbox.toWindow({corner.x, corner.y, 0, 0}).topLeft());
            EXPECT_NEAR(back.x, corner.x, 0.01) << window.width;
            EXPECT_NEAR(back.y, corner.y, 0.01) << window.width;
        }
        // A press on a bar touches nothing.
        const engine::Point middle = inWindow.centre();
        // Probes half a unit to either side of an edge. Where the stage fills the window, the
        // outer point lies outside the window itself.
        EXPECT_TRUE(letterbox.covers({inWindow.x + 0.5F, middle.y})) << window.width;
        EXPECT_FALSE(letterbox.covers({inWindow.x - 0.5F, middle.y})) << window.width;
        EXPECT_TRUE(letterbox.covers({middle.x, inWindow.bottom() - 0.5F})) << window.width;
        EXPECT_FALSE(letterbox.covers({middle.x, inWindow.bottom() + 0.5F})) << window.width;
    }
}

TEST(Pacer, AfterARestOwesEveryTickSleptThroughAndAtMostFourMore) {
    const Pacer::Clock::time_point start{};
    const auto period = std::chrono::round<Pacer::Clock::duration>(engine::TICK);
    Pacer pacer{start};
    // The first tick is due at the start itself, so the next one is due a period later.
    EXPECT_EQ(pacer.takeTicks(start), 1);
    EXPECT_EQ(pacer.rest(0), start + period);
    EXPECT_EQ(pacer.rest(std::nullopt), start + (1 + Pacer::LONGEST_REST) * period);
    // A hundred idle ticks pass and the one after them has work, so the wake-up is 101 periods on.
    // All 101 ticks are then given, because the limit of 4 counts only beyond the rest.
    EXPECT_EQ(pacer.rest(100), start + 101 * period);
    EXPECT_EQ(pacer.takeTicks(start + 101 * period), 101);
    pacer.rest(100);
    // The 100 ticks of the rest and 4 more make 104; what is left of the minute is forgotten, as
    // the next line shows.
    EXPECT_EQ(pacer.takeTicks(start + 101 * period + 1min), 104);
    EXPECT_EQ(pacer.takeTicks(start + 101 * period + 1min + 17ms), 1);
}

/// The host's loop on a clock of its own: each turn runs the ticks that are due and sleeps as long as it may.
class Resting : public test::EngineTest {
protected:
    /// Gives how many turns it took until the condition held.
    int turnUntil(const std::function<bool()>& done) {
        // The limit of 1000 turns ends the loop when the condition does not come true. The
        // condition is looked at between turns, after the ticks of a turn have all run.
        int turns = 0;
        for (; !done() && turns < 1000; ++turns) {
            for (int ticks = pacer.takeTicks(now); ticks > 0; --ticks)
                tick();
            // Time jumps straight to the wake-up, so nothing really sleeps. The host says how many
            // ticks have no work, and the pacer turns that into a time.
            now = pacer.rest(engine::runtime().host().idleTicks());
        }
        return turns;
    }

    // Members are initialised in the order they are declared, so this must stay above now and
    // pacer, which start from it.
    const Pacer::Clock::time_point start{};
    const Pacer::Clock::duration period = std::chrono::round<Pacer::Clock::duration>(engine::TICK);
    Pacer::Clock::time_point now = start;
    Pacer pacer{start};
    engine::Scope scope;
};

TEST_F(Resting, AScreenAtRestWakesOnlyForItsNextCallWhichRunsOnItsOwnTick) {
    enum class Busy { Nothing, FrameHandler, FingerDown };
    for (const Busy busy : {Busy::Nothing, Busy::FrameHandler, Busy::FingerDown}) {
        SCOPED_TRACE(static_cast<int>(busy));
        // A new pacer at the present time, so that no ticks are owed from the case before.
        pacer = Pacer{now};
        const std::int64_t first = engine::runtime().scheduler().ticks();
        std::int64_t ranOn = 0;
        auto ranAt = start;
        scope.after(3s, [&] {
            ranOn = engine::runtime().scheduler().ticks() - first;
            ranAt = now;
        });
        if (busy == Busy::FrameHandler)
            scope.eachFrame([] {});
        if (busy == Busy::FingerDown)
            engine::runtime().host().input().touch(engine::TouchPhase::Began, {10, 10});

        const auto began = now;
        const int turns = turnUntil([&] { return ranOn != 0; });
        // Three seconds at 60 ticks a second make 180. The first tick runs at began itself, so the
        // 180th runs 179 periods later.
        EXPECT_EQ(ranOn, 180);
        EXPECT_EQ(ranAt, began + 179 * period);
        // At rest, the first turn runs one tick and sleeps, and the second runs the other 179. A
        // frame handler or a held finger leaves nothing to sleep through, so a turn then runs
        // about one tick.
        if (busy == Busy::Nothing)
            EXPECT_LE(turns, 2);
        else
            EXPECT_GE(turns, 179);
        // A frame handler or a finger left over would keep the next case awake. The tick lets the
        // lifted finger be handled.
        scope.clear();
        engine::runtime().host().input().touch(engine::TouchPhase::Ended, {10, 10});
        tick();
    }
}

TEST_F(Resting, InputThatWakesTheLoopLandsOnTheTickOfItsTime) {
    std::int64_t touchedOn = 0;
    std::int64_t ranOn = 0;
    scope.on(stage().touched, [&](const engine::Touch&) { touchedOn = engine::runtime().scheduler().ticks(); });
    scope.after(3s, [&] { ranOn = engine::runtime().scheduler().ticks(); });
    const std::int64_t first = engine::runtime().scheduler().ticks();
    // The single turn runs the first tick and moves now on to the timer's tick, about 179 periods
    // ahead. The check after it makes sure that one second really is an early wake-up.
    EXPECT_EQ(turnUntil([&] { return now > start; }), 1);
    ASSERT_GT(now, start + 60 * period);

    // Woken a second in, by a touch.
    now = start + 60 * period;
    for (int ticks = pacer.takeTicks(now); ticks > 0; --ticks) {
        // Of the 60 ticks owed, 59 belong to the time slept through. The touch goes in before the
        // last one, which is the 61st counting the tick at the start.
        if (ticks == 1)
            engine::runtime().host().input().touch(engine::TouchPhase::Began, {10, 10});
        tick();
    }
    EXPECT_EQ(touchedOn - first, 61);
    engine::runtime().host().input().touch(engine::TouchPhase::Ended, {10, 10});
    turnUntil([&] { return ranOn != 0; });
    // Waking early does not shift the timer, which still runs on its 180th tick.
    EXPECT_EQ(ranOn - first, 180);
}

TEST(Browser, OnlyWebAndStoreLinksAreOpened) {
    // Shell characters inside an https link do not rule it out, whereas a line break does, even
    // after http.
    for (const char* link : {"http://a.test/?LANG=ko", "https://a.test/$(x);y", "market://details?id=a.b"})
        EXPECT_TRUE(Browser::accepts(link)) << link;
    for (const char* link : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:x", "http://a.test/\nb"})
        EXPECT_FALSE(Browser::accepts(link)) << link;
}

class Openers : public test::EngineTest {
protected:
    /// True once no child of this process is left, running or ended and unreaped.
    static bool childless() {
        // WNOWAIT leaves an ended child as it was, so that this check does not reap it in the
        // browser's place. WNOHANG keeps the call from blocking, and ECHILD means that no child is
        // left at all.
        siginfo_t info{};
        return waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) == -1 && errno == ECHILD;
    }

    /// Ticks in real time, for the opener runs outside the game's clock.
    void waitForChildren() {
        for (const auto deadline = std::chrono::steady_clock::now() + 60s;
             !childless() && std::chrono::steady_clock::now() < deadline;) {
            std::this_thread::sleep_for(10ms);
            // Game ticks run between the looks, which gives the browser its chance to reap the
            // child. The wait after the loop leaves time for the failure callback.
            player.wait(0.02s);
        }
        player.wait(0.1s);
    }
};

TEST_F(Openers, EachIsReapedWhenItEndsAndOneThatFailsIsTold) {
    // The standard programs true and false end with 0 and 1, so the callback is due once, for the
    // second.
    const std::pair<const char*, int> cases[] = {{"true", 0}, {"false", 1}};
    for (const auto& [program, failures] : cases) {
        Browser browser{program};
        int told = 0;
        ASSERT_TRUE(browser.open("https://a.test/", [&told] { ++told; }));
        waitForChildren();
        EXPECT_TRUE(childless()) << program;
        EXPECT_EQ(told, failures) << program;
    }
    // A program that cannot be started is reported by the return value alone; the callback must
    // stay silent.
    Browser missing{"no-such-opener"};
    EXPECT_FALSE(missing.open("https://a.test/", [] { ADD_FAILURE() << "told twice"; }));
}

class SystemLayer : public test::EngineTest {
protected:
    void showAlert() {
        desktop.showAlert(scope, {"Title", "Message", {{"Yes", [this] { ++agreed; }, true}, {"No"}}});
    }

    // Declared before scope and so destroyed after it: alerts tied to the scope go while the
    // device still exists.
    DesktopDevice desktop;
    engine::Scope scope;
    int agreed = 0;
};

TEST_F(SystemLayer, AnAlertKeepsTouchesFromTheGameAndOnlyItsButtonRunsTheAction) {
    // Stays connected while the alert is up, so the tap beside the buttons and the tap on Yes
    // would both fail the test if they got through.
    scope.on(stage().touched, [](const engine::Touch&) { ADD_FAILURE() << "the game was touched"; });
    showAlert();
    player.wait(1s);
    player.tap({5, 5});
    player.tapText("Yes");
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(player.reads("Message"));

    showAlert();
    // The first back key closes the alert and is used up by it; the second finds nothing open. The
    // action does not run, as agreed is still 1 at the end.
    EXPECT_TRUE(desktop.takeBackKey());
    EXPECT_FALSE(desktop.takeBackKey());

    showAlert();
    // Clearing the scope that the alert was shown with takes it off the system layer.
    scope.clear();
    EXPECT_TRUE(engine::runtime().system().children().empty());
    EXPECT_EQ(agreed, 1);
}

TEST_F(SystemLayer, ToastsTakeTurns) {
    for (const char* text : {"first", "second"})
        desktop.extension(game::extensionId::CONTACT)->call("ToastMsg", {text});
    // Both toasts are asked for at once. One second in, the first shows alone; at four seconds the
    // second has replaced it, and at seven both are gone.
    player.wait(1s);
    EXPECT_THAT(player.texts(), ElementsAre("first"));
    player.wait(3s);
    EXPECT_THAT(player.texts(), ElementsAre("second"));
    player.wait(3s);
    EXPECT_THAT(player.texts(), ElementsAre());
}

TEST_F(SystemLayer, AStartFailureSaysTheUsualCauseInThePlayersWordsAndThePathOnLinesOfItsOwn) {
    const test::TempDir home;
    // A data folder that cannot be made, as the player would meet it.
    std::exception_ptr fileInTheWay;
    try {
        // A folder cannot be made beneath a plain file, so this fails with ENOTDIR.
        const DataFolder below{home.write("file", "") + "/below"};
    } catch (const DataFolder::Unwritable&) {
        fileInTheWay = std::current_exception();
    }
    ASSERT_TRUE(fileInTheWay);
    const std::string path = "/home/a-player-with-a-long-name/.local/share/dorvas-kitchen/storage";
    const std::vector<std::exception_ptr> errors{
        fileInTheWay,
        std::make_exception_ptr(DataFolder::Unwritable{path, EROFS}),
        std::make_exception_ptr(DataFolder::Unwritable{path, EACCES}),
        std::make_exception_ptr(DataFolder::Unwritable{path, ENOSPC}),
        std::make_exception_ptr(DataFolder::Unwritable{path, EIO}),
        std::make_exception_ptr(DataFolder::InUse{path}),
    };
    struct Language {
        const char* locale;
        const char* button;
        const char* readOnly; ///< Words of the read-only folder's cause.
    };
    for (const auto& [locale, button, readOnly] :
         {Language{"ko-KR", "확인", "읽기 전용"}, Language{"en-US", "OK", "read-only"},
          Language{"ja-JP", "OK", "読み取り専用"}}) {
        device.localeName = locale;
        std::set<std::string> causes;
        for (const std::exception_ptr& error : errors) {
            std::string folder;
            try {
                // Rethrowing brings back the error's own type, which picks the matching
                // openStartFailure. The stored pointers can be thrown again for each language.
                std::rethrow_exception(error);
            } catch (const DataFolder::Unwritable& each) {
                folder = each.folder;
                openStartFailure(each);
            } catch (const DataFolder::InUse& each) {
                folder = each.folder;
                openStartFailure(each);
            }
            player.wait(1s);
            const std::string where = std::string{locale} + " " + folder;
            const auto fields = player.textFields();
            // The path is broken over several lines on screen, so line breaks are removed from a
            // copy before the folder is looked for.
            const auto message = std::ranges::find_if(fields, [&](const auto* field) {
                std::string text = field->text();
                std::erase(text, '\n');
                return text.find(folder) != std::string::npos;
            });
            ASSERT_NE(message, fields.end()) << where;
            const std::string& text = (*message)->text();
            const auto& lines = (*message)->layout().lines();
            // The path is absolute, so its first line is the one that begins with a slash.
            const auto first =
                std::ranges::find_if(lines, [](const auto& line) { return line.text.starts_with(U'/'); });
            ASSERT_NE(first, lines.end()) << text;

            // The reason is the player's, and the system's words stay on standard error.
            const std::string reason = text.substr(0, text.find('\n'));
            EXPECT_EQ(text.find(std::strerror(EROFS)), std::string::npos) << text;
            EXPECT_EQ(text.find(std::strerror(ENOTDIR)), std::string::npos) << text;
            // The cast matters for Korean and Japanese text, whose bytes may be negative as char,
            // which islower does not accept.
            EXPECT_FALSE(std::islower(static_cast<unsigned char>(reason[0]))) << text;
            causes.insert(reason);

            // The path reads whole from its lines, which break only after a slash and never after the first.
            std::string joined;
            for (auto line = first; line != lines.end(); ++line) {
                joined += engine::toUtf8(line->text);
                EXPECT_LE(line->width, (*message)->layout().box().width) << where;
                // The last line is exempt, as the path need not end in a slash.
                EXPECT_TRUE(line + 1 == lines.end() || line->text.ends_with(U'/'))
                    << engine::toUtf8(line->text) << " in " << where;
                EXPECT_NE(line->text, U"/") << where;
            }
            EXPECT_EQ(joined, folder) << text;
            // The long path has to take more than one line, or the checks on where it breaks would
            // prove nothing.
            EXPECT_TRUE(folder != path || lines.end() - first > 1) << "the long path is broken: " << text;

            EXPECT_TRUE(player.reads(button)) << where;
            player.tapText(button);
            player.wait(0.5s);
            EXPECT_FALSE(player.reads(reason)) << where;
        }
        // Reasons are gathered in a set, so two causes with the same words would make it smaller
        // than the list of errors.
        EXPECT_EQ(causes.size(), errors.size()) << "each cause has its own words in " << locale;
        device.localeName = locale;
        openStartFailure(DataFolder::Unwritable{path, EROFS});
        player.wait(1s);
        EXPECT_TRUE(std::ranges::any_of(player.textFields(), [&](const auto* field) {
            return field->text().find(readOnly) != std::string::npos;
        })) << locale;
        // Closes the message, so that the next language does not find it still on screen.
        player.tapText(button);
        player.wait(0.5s);
    }
}

/// What the real program prints, with no display, as it refuses to start. `before` stands in front of the program,
/// such as a variable of the environment.
std::string refusal(const std::string& arguments, const std::string& before = "") {
    // The executable lies beside the asset folder, so the last part of that path is swapped for
    // its name.
    const std::string program = std::filesystem::path{test::Harness::assetDir()}.replace_filename("dorva");
    // The display variables are removed first and `before` comes after that, so it can set one
    // again or put a command in front. Leak reports are turned off, since they would add lines to
    // the output, and standard error is joined to what the pipe reads.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR "
                                "ASAN_OPTIONS=detect_leaks=0 " +
                                before + " '" + program + "' " + arguments + " 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output(1000, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), pipe));
    const int status = pclose(pipe);
    EXPECT_EQ(WEXITSTATUS(status), 1) << output;
    // The first line break must be the last character, so a second line fails here.
    EXPECT_EQ(output.find('\n'), output.size() - 1) << output;
    return output;
}

TEST(Program, SaysInOneLineWhyItCannotStart) {
    using testing::AllOf;
    using testing::HasSubstr;
    const test::TempDir dir;
    const std::string program = std::filesystem::path{test::Harness::assetDir()}.replace_filename("dorva");
    // The help is offered by the name that was typed: the program's path, or the script that started it.
    EXPECT_THAT(refusal("--bake"), AllOf(HasSubstr("--bake"), HasSubstr("; " + program + " --help lists")));
    // Bash takes the program as $0, and exec -a starts it under the name scripts/play, which the
    // message must then repeat.
    EXPECT_THAT(refusal("--bake", R"(bash -c 'exec -a scripts/play "$0" "$@"')"),
                HasSubstr("; scripts/play --help lists the options"));
    EXPECT_THAT(refusal("--game-server file:///etc"), HasSubstr("http"));
    // The file stands where a parent folder is needed, so the system's reason is ENOTDIR. Unlike
    // the message on screen, this line does carry the system's words.
    EXPECT_THAT(refusal("--data-dir " + dir.write("file", "") + "/below"),
                AllOf(HasSubstr("cannot write"), HasSubstr(std::strerror(ENOTDIR))));
    EXPECT_THAT(refusal("--data-dir " + dir.path()), HasSubstr("cannot open a display, as DISPLAY is not set"));
    // A display on this machine that no server answers, so that nothing leaves it.
    EXPECT_THAT(refusal("--data-dir " + dir.path(), "DISPLAY=:7391"),
                HasSubstr("cannot open the display :7391 that DISPLAY names"));

    // Holds the folder until the test ends, so it has to come after the display cases, which use
    // the same folder and would be refused for this reason instead.
    const DataFolder inUse{dir.path()};
    EXPECT_THAT(refusal("--data-dir " + dir.path()), HasSubstr("already running"));
}

TEST(DataFolderFiles, WhatLiesWhereAFolderShouldBeIsKeptAsideAndTheSaveIsToldLost) {
    namespace fs = std::filesystem;
    const test::TempDir outside;
    const std::string elsewhere = outside.write("file", "the player's own");
    // Each entry plants something other than a folder: an empty file, a link to a file outside, or
    // a link that points to itself.
    const std::pair<const char*, void (*)(const fs::path&, const std::string&)> plants[] = {
        {"a file", [](const fs::path& at, const std::string&) { std::fclose(std::fopen(at.c_str(), "w")); }},
        {"a link to a file", [](const fs::path& at, const std::string& file) { fs::create_symlink(file, at); }},
        {"a link loop", [](const fs::path& at, const std::string&) { fs::create_symlink(at.filename(), at); }},
    };
    for (const auto& [what, plant] : plants)
        for (const char* name : {"storage", "sdcard", "server"}) {
            const test::TempDir dir;
            // The name .damaged is taken beforehand, so the planted entry must move to .damaged2
            // and leave the earlier one alone.
            dir.write(std::string{name} + ".damaged", "kept earlier");
            plant(fs::path{dir.path()} / name, elsewhere);
            const DataFolder folder{dir.path()};
            EXPECT_EQ(folder.saveKeptAside(), name == std::string_view{"storage"}) << what << name;
            // symlink_status looks at the link itself; following the looped link would fail.
            EXPECT_TRUE(fs::exists(fs::symlink_status(dir.path() + "/" + name + ".damaged2"))) << what << name;
            EXPECT_EQ(dir.read(std::string{name} + ".damaged"), "kept earlier") << what << name;
            // The storage and sdcard folders are made anew at once, whereas server is not made
            // here.
            EXPECT_EQ(fs::is_directory(dir.path() + "/" + name), name != std::string_view{"server"}) << what << name;
            EXPECT_EQ(outside.read("file"), "the player's own");
        }

    const test::TempDir sound;
    fs::create_directories(sound.path() + "/storage");
    // A link that leads to a real folder is accepted: it stays a link, and no save is reported
    // lost.
    fs::create_symlink(sound.path() + "/storage", sound.path() + "/sdcard");
    EXPECT_FALSE(DataFolder{sound.path()}.saveKeptAside());
    EXPECT_TRUE(fs::is_symlink(sound.path() + "/sdcard"));
}

TEST(Program, HelpGoesByTheProgramsOwnName) {
    const std::string program = std::filesystem::path{test::Harness::assetDir()}.replace_filename("dorva");
    std::FILE* pipe = popen(("ASAN_OPTIONS=detect_leaks=0 '" + program + "' --help").c_str(), "r");
    std::string help(4000, '\0');
    help.resize(std::fread(help.data(), 1, help.size(), pipe));
    // Zero means that the program ended by itself with status 0.
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_THAT(help, testing::StartsWith("Dorva's Kitchen."));
    // The usage line gives the bare name although the program was started by its full path, while
    // a refusal repeats the name that was typed.
    EXPECT_THAT(help, testing::HasSubstr("Usage: dorva [OPTIONS]"));
}

} // namespace
