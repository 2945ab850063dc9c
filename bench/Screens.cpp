/*
 * Plays a fresh game to each of nine moments and measures what a frame costs there against a floor
 * that draws one picture. The tick and the drawing are timed apart, during a race with the floor.
 * Allocations are counted last, because that first lets the game run on for 15 seconds, which
 * leaves the moment behind. Each scene's figures are only reported; the worst of each kind over
 * all scenes is held to a limit.
 */
#include "bench/Screens.h"

#include "bench/Allocations.h"
#include "bench/Floor.h"
#include "bench/Play.h"
#include "bench/Race.h"
#include "bench/Report.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"
#include "game/base/Shell.h"
#include "game/manager/HeartMgr.h"
#include "support/Cook.h"
#include "support/HandGestures.h"
#include "support/MachineGestures.h"
#include "support/StoveGestures.h"

namespace bench {

using game::ChangeScreenId;

namespace {

// The name begins the scene's keys in the report, as in hub_frame_ms. The function is given a game
// at the title and returns at the moment to be measured.
struct Scene {
    std::string_view name;
    void (*reachFromTitle)(Play&);
};

void throwCoins(Play& play) {
    play.enterHub();
    for (const float x : {160.F, 320.F})
        game::HeartMgr::getInstance().makeGold({x, 500}, 100, 10);
    play.player.wait(0.6s);
}

void openPopup(Play& play) {
    play.enterHub();
    game::shell().showCustomPopup(game::CustomPopupId::Heart);
    play.player.wait(0.5s);
}

void openWardrobe(Play& play) {
    play.enterHub();
    play.change(ChangeScreenId::GameToDorva);
}

void openBoard(Play& play) {
    play.enterHub();
    play.change(ChangeScreenId::GameToBoard);
}

void pourSyrup(Play& play) {
    play.enterHub();
    test::Cook cook{play.player};
    cook.enter();
    cook.skipTo(game::StepId::Frypan);
    test::playSyrupUntil(cook, "water");
    test::tip(play.player, {340, 335});
    play.player.wait(0.5s);
}

/// The fourth cube has just dropped, and all four fall and settle in the cup.
void pourIce(Play& play) {
    play.enterHub();
    test::Cook cook{play.player};
    cook.enter();
    test::startFurther(game::StepId::Drink, 1);
    cook.waitForAct("ice");
    play.player.wait(0.35s);
    play.player.press(test::ICE_TAP);
    play.player.waitUntil([] { return test::Cook::nowAct() != "ice"; });
}

/// The busiest of the pots: water boiling and steaming over the flame, the sauce in, and the spoon going round.
void stirWidePot(Play& play) {
    play.enterHub();
    test::Cook cook{play.player};
    cook.enter();
    test::startFurther(game::StepId::WidePot, 1);
    constexpr engine::Point BESIDE_POT{350, 350};
    test::pourUntilDone(cook, "water", BESIDE_POT);
    test::settleInto(cook, "fire").tap("fireBtn");
    for (int mat = 0; mat < 4; ++mat)
        test::settleInto(cook, "addMat").drag({400, 360}, {240, 450});
    test::pourUntilDone(cook, "sauce", BESIDE_POT);
    test::Player& player = test::settleInto(cook, "waterMix");
    player.press({360, 430});
    test::circle(player, {250, 450}, 80);
}

void decorate(Play& play) {
    play.enterHub();
    test::Cook cook{play.player};
    cook.enter();
    cook.skipTo(game::StepId::Deco);
    play.player.tap("icon00000");
    play.player.wait(0.5s);
}

// The title has nothing to do, as measure() starts there.
constexpr Scene SCENES[] = {
    {"title", [](Play&) {}},  {"hub", throwCoins},  {"wardrobe", openWardrobe},
    {"syrup", pourSyrup},     {"ice", pourIce},     {"widePot", stirWidePot},
    {"decoration", decorate}, {"board", openBoard}, {"popup", openPopup},
};

// All are doubles, the draw calls too, so that measureScreens can go through them with one type of
// member pointer.
struct Cost {
    double frameVsFloor = 0;
    double tickVsFloor = 0;
    double drawCalls = 0;
    double allocations = 0;
};

/// Once whatever was going on has come to rest, and has been through its loops.
double idleAllocations(Play& play) {
    // pourIce returns without letting go of its press, so it is released here, after the race.
    play.player.release();
    play.player.wait(15s);
    const auto frame = [&play] {
        play.tick();
        Play::draw();
    };
    // This first count is dropped: what is allocated once and then kept falls into these 120
    // frames and not into the next.
    allocationsPerFrame(frame);
    return allocationsPerFrame(frame);
}

Cost measure(const Scene& scene, Report& report) {
    Play play;
    play.startAtTitle();
    scene.reachFromTitle(play);

    // One tick a turn, so that the race sees a second of the scene and no more.
    engine::Renderer& renderer = Play::window().renderer();
    const Floor floor;
    // Gets one entry a turn, so 60 ticks stand beside 300 timed frames.
    std::vector<double> ticks;
    int drawCalls = 0;
    const Runner screen{
        .frame =
            [&] {
                Play::draw();
                // Read straight after the drawing, since the floor uses the same renderer in its
                // turns. The highest count is kept, as the scene moves on during the race.
                drawCalls = std::max(drawCalls, renderer.drawCalls());
            },
        .getReady = [&] { ticks.push_back(timed([&play] { play.tick(); })); },
    };
    const auto times = race({screen, {[&] { floor.draw(renderer); }}});
    const double tick = median(ticks);
    // With a tick of 0.2 ms, a drawing of 1.8 and a floor of 0.5, the frame costs 4 floors and the
    // tick 0.4.
    const Cost cost{(tick + times[0]) / times[1], tick / times[1], static_cast<double>(drawCalls),
                    idleAllocations(play)};

    const std::string name{scene.name};
    report.add(name + "_frame_ms", tick + times[0]);
    report.add(name + "_tick_ms", tick);
    report.add(name + "_floor_ms", times[1]);
    report.add(name + "_vs_floor", cost.frameVsFloor);
    report.add(name + "_draw_calls", cost.drawCalls);
    report.add(name + "_idle_allocations", cost.allocations);
    return cost;
}

} // namespace

void measureScreens(Report& report) {
    Cost worst;
    for (const Scene& scene : SCENES) {
        const Cost cost = measure(scene, report);
        // Each figure is compared on its own, so the worst may join the frame cost of one scene
        // with the draw calls of another.
        for (const auto figure : {&Cost::frameVsFloor, &Cost::tickVsFloor, &Cost::drawCalls, &Cost::allocations})
            worst.*figure = std::max(worst.*figure, cost.*figure);
    }
    report.add("worst_screen_vs_floor", worst.frameVsFloor, 6);
    report.add("worst_tick_vs_floor", worst.tickVsFloor, 0.3);
    report.add("worst_draw_calls", worst.drawCalls, 24);
    // Even one allocation in the 120 frames gives 0.008 and misses this limit.
    report.add("idle_allocations_per_frame", worst.allocations, 0);
}

} // namespace bench
