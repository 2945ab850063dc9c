#include "bench/Rest.h"

#include "bench/Floor.h"
#include "bench/Play.h"
#include "bench/Race.h"
#include "bench/Report.h"
#include "desktop/Pacer.h"
#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/core/Scheduler.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <ctime>
#include <thread>

namespace bench {

using desktop::Pacer;
using namespace std::chrono_literals;

namespace {

constexpr auto SPELL = 1s;

/// What the loop does each turn; each may be nothing.
struct Turn {
    std::function<void()> tick = [] {};
    std::function<void()> draw = [] {};
    /// How many of the coming ticks the loop may sleep through.
    std::function<std::optional<std::int64_t>()> idleTicks = [] { return std::optional<std::int64_t>{0}; };
};

std::chrono::duration<double> processorTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds{now.tv_sec} + std::chrono::nanoseconds{now.tv_nsec};
}

/// Paced as the game's own loop is, with the driver's threads counted in. In seconds of a core.
double runSpell(const Turn& turn) {
    const auto start = Pacer::Clock::now();
    Pacer pacer{start};
    const auto before = processorTime();
    while (Pacer::Clock::now() < start + SPELL) {
        int ticks = pacer.takeTicks(Pacer::Clock::now());
        for (; ticks > 1; --ticks)
            turn.tick();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        for (; ticks > 0; --ticks)
            turn.tick();
        turn.draw();
        // The game's window waits for input in the display's connection, which costs what a sleep does; this one is
        // offscreen and takes none, and waiting for its events would only look for them every millisecond.
        std::this_thread::sleep_until(std::min(pacer.rest(turn.idleTicks()), start + SPELL));
    }
    return (processorTime() - before).count();
}

/// In rounds of a spell of each, taking turns at going first, so that whatever else the machine is doing weighs on
/// both alike: the median of the rounds' ratios.
double shareOverBase(const Turn& measured, const Turn& base, int rounds, Report& report, const std::string& name) {
    std::vector<double> spent;
    std::vector<double> baseSpent;
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
        const bool measuredFirst = round % 2 == 0;
        const double first = runSpell(measuredFirst ? measured : base);
        const double second = runSpell(measuredFirst ? base : measured);
        spent.push_back(measuredFirst ? first : second);
        baseSpent.push_back(measuredFirst ? second : first);
        ratios.push_back(spent.back() / baseSpent.back());
    }
    const double seconds = std::chrono::duration<double>{SPELL}.count();
    report.add(name + "_processor_percent", 100 * median(spent) / seconds);
    report.add(name + "_base_processor_percent", 100 * median(baseSpent) / seconds);
    return median(ratios);
}

/// Shows the frame, if it would look different, and waits until the driver has drawn it, as a window's swap would
/// and as the floor does: the window here is offscreen, and swapping it alone leaves the drawing to be done later or
/// not at all.
void show() {
    if (engine::runtime().host().compositor().show(engine::STAGE_SIZE)) {
        engine::Renderer::finish();
        Play::window().present();
    }
}

/// Comes to rest as in the game, where every tick is drawn: so the last seconds of the wait are drawn, paced as the
/// game's own loop would draw them, and until the pictures preloaded behind the screen have gone up to the driver.
/// What is measured at rest is then the screen, not the loading that it hid.
void comeToRest(Play& play, std::chrono::seconds wait) {
    constexpr auto DRAWN = 2s;
    play.player.wait(wait - DRAWN);
    const engine::Compositor& compositor = engine::runtime().host().compositor();
    const auto start = Pacer::Clock::now();
    Pacer pacer{start};
    for (int ticks = 0; ticks < engine::Scheduler::ticksFor(DRAWN) || compositor.residency().preloading();) {
        for (int due = pacer.takeTicks(Pacer::Clock::now()); due > 0; --due, ++ticks)
            play.tick();
        show();
        std::this_thread::sleep_until(pacer.due());
    }
}

/// The game's loop: a frame that would look as the last one is neither drawn nor swapped, and ticks that would only
/// count are slept through. Its first frame is drawn before, as a screen that has come to rest has been shown already.
Turn playing(Play& play) {
    show();
    return {.tick = [&play] { play.tick(); },
            .draw = show,
            .idleTicks = [] { return engine::runtime().host().idleTicks(); }};
}

/// Pixels blended in a frame, over those of the screen, through a second of frames.
double blendedScreens(Play& play) {
    constexpr int FRAMES = 60;
    double pixels = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        play.tick();
        Play::draw();
        pixels += Play::window().renderer().blendedPixels();
    }
    return pixels / FRAMES / (engine::STAGE_SIZE.width * engine::STAGE_SIZE.height);
}

} // namespace

void measureRest(Report& report) {
    engine::GlWindow& window = Play::window();
    const Floor floor;
    const Turn emptyWindow{};
    const Turn floorWindow{.draw = [&] {
        floor.draw(window.renderer());
        window.present();
    }};

    {
        Play board;
        board.startAtTitle();
        board.enterHub();
        board.change(game::ChangeScreenId::GameToBoard);
        comeToRest(board, 15s);
        report.add("rest_processor_vs_floor", shareOverBase(playing(board), emptyWindow, 21, report, "rest"), 1.1);
    }
    Play title;
    title.startAtTitle();
    comeToRest(title, 10s);
    report.add("title_processor_vs_floor", shareOverBase(playing(title), floorWindow, 11, report, "title_idle"), 2.2);
    report.add("title_blended_screens", blendedScreens(title), 2.0);
}

} // namespace bench
