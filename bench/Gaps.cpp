#include "bench/Gaps.h"

#include "bench/Floor.h"
#include "bench/Play.h"
#include "bench/Report.h"
#include "desktop/Pacer.h"
#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <optional>
#include <thread>

namespace bench {

using desktop::Pacer;
using game::ChangeScreenId;
using namespace std::chrono_literals;

namespace {

/// Frames are owed, shown and timed as follows.
///
/// A turn of the loop runs the ticks that are due and then shows the frame that they lead to, unless it would look as
/// the last one shown did. A frame that is not shown for that reason owes nothing: nothing changed. A frame that is
/// shown was owed from the moment that the first tick of its turn fell due, which is the earliest that anything in it
/// can have changed, or from the moment the frame before it was shown, if that was later; its gap runs from then until
/// the driver has finished it. A tick that stalls therefore counts towards the gap of the next frame that shows a
/// change, and time that the pacer drops is not forgotten. The wait for the very first frame is the start-up's, which
/// the launches weigh in the shipped program, so gaps are counted from the first frame on.
///
/// This is measured here, in the game's own loop and pacer in real time, rather than in the shipped program through
/// the probe: only the loop knows when a frame fell due and whether it would have looked different, and the swaps alone
/// do not tell a screen at rest from one that is stuck. Replies are taken when they arrive, as in the shipped game,
/// and not awaited between ticks.
class PacedPlay : public Play {
public:
    PacedPlay() { awaitsReplies = false; }

    [[nodiscard]] double longestGap() const { return _longestGap; }

private:
    void tick() override;
    void showIfChanged();

    std::optional<Pacer> _pacer;
    int _ticksLeft = 0;
    Pacer::Clock::time_point _owedSince;
    Pacer::Clock::time_point _shownAt;
    double _longestGap = 0;
};

void PacedPlay::tick() {
    if (!_pacer)
        _pacer.emplace(Pacer::Clock::now());
    while (_ticksLeft == 0) {
        std::this_thread::sleep_until(_pacer->due());
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        _owedSince = std::max(_pacer->due(), _shownAt);
        _ticksLeft = _pacer->takeTicks(Pacer::Clock::now());
    }
    Play::tick();
    if (--_ticksLeft == 0)
        showIfChanged();
}

void PacedPlay::showIfChanged() {
    if (!engine::runtime().host().compositor().show(engine::STAGE_SIZE))
        return;
    window().present();
    engine::Renderer::finish();
    const bool first = _shownAt == Pacer::Clock::time_point{};
    _shownAt = Pacer::Clock::now();
    const std::chrono::duration<double, std::milli> gap = _shownAt - _owedSince;
    if (!first)
        _longestGap = std::max(_longestGap, gap.count());
}

/// The same for a window that draws its one picture every frame, so that every frame is owed.
double floorsLongestGap() {
    constexpr auto SPELL = 5s;
    engine::GlWindow& window = Play::window();
    const Floor floor;
    floor.draw(window.renderer());
    window.present();
    const auto start = Pacer::Clock::now();
    Pacer pacer{start};
    double longest = 0;
    while (Pacer::Clock::now() < start + SPELL) {
        std::this_thread::sleep_until(pacer.due());
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        const auto owedSince = pacer.due();
        (void)pacer.takeTicks(Pacer::Clock::now());
        floor.draw(window.renderer());
        window.present();
        engine::Renderer::finish();
        longest = std::max(longest, std::chrono::duration<double, std::milli>{Pacer::Clock::now() - owedSince}.count());
    }
    return longest;
}

} // namespace

void measureFrameGaps(Report& report) {
    const double floorGap = floorsLongestGap();
    PacedPlay play;
    play.startAtTitle();
    play.enterHub();
    for (const auto& [there, back] : {std::pair{ChangeScreenId::GameToDorva, ChangeScreenId::DorvaToGame},
                                      {ChangeScreenId::GameToBoard, ChangeScreenId::BoardToGame},
                                      {ChangeScreenId::GameToCook, ChangeScreenId::CookToGame}}) {
        play.change(there);
        play.change(back);
    }
    play.visitFriend();
    play.change(ChangeScreenId::FriendToGame);
    report.add("floor_longest_frame_gap_ms", floorGap);
    report.add("longest_frame_gap_ms", play.longestGap(), 50);
}

} // namespace bench
