#include "bench/Tours.h"

#include "bench/Memory.h"
#include "bench/Play.h"
#include "bench/Race.h"
#include "bench/Report.h"
#include "engine/Compositor.h"
#include "engine/HostPort.h"
#include "engine/audio/SdlMixer.h"
#include "engine/display/Image.h"
#include "engine/net/Http.h"
#include "game/base/Shell.h"
#include "support/Cook.h"

#include <SDL_hints.h>

#include <numeric>
#include <vector>

namespace bench {

using game::ChangeScreenId;

namespace {

constexpr int TOURS = 20;
/// From the swap of the screens until the loading picture begins to fade.
constexpr double COVERED_MILLISECONDS = 800;
constexpr double TICK_MILLISECONDS = std::chrono::duration<double, std::milli>{engine::TICK}.count();

/// A play that draws as it goes, and sorts the time of its frames by whether the loading picture hid them.
class Tour : public Play {
public:
    explicit Tour(engine::Mixer& speaker) { mixer = &speaker; }

    int ticksAFrame = 1;
    double longestLoading = 0; ///< By how much the frames under one showing of the picture overran their ticks.
    double longestFrameInView = 0;

    void goRound();

private:
    void tick() override;

    int _ticks = 0;
    double _loading = 0;
};

void Tour::tick() {
    engine::runtime().http().awaitReplies(20s);
    const double time = timed([this] {
        Play::tick();
        if (++_ticks % ticksAFrame == 0)
            draw();
    });

    const auto cover = test::Player::findAll("interLoad");
    const bool covered = !cover.empty() && cover.front()->alpha() == 1;
    _loading = covered ? _loading + std::max(0.0, time - TICK_MILLISECONDS) : 0;
    longestLoading = std::max(longestLoading, _loading);
    if (!covered)
        longestFrameInView = std::max(longestFrameInView, time);
}

void Tour::goRound() {
    change(ChangeScreenId::GameToDorva);
    change(ChangeScreenId::DorvaToGame);
    change(ChangeScreenId::GameToBoard);
    change(ChangeScreenId::BoardToGame);
    visitFriend();
    change(ChangeScreenId::FriendToGame);

    game::shell().showCustomPopup(game::CustomPopupId::Shop);
    player.wait(1s);
    player.tap("xBtn");
    player.wait(1s);

    change(ChangeScreenId::GameToCook);
    test::Cook cook{player};
    cook.skipTo(game::StepId::Frypan);
    player.wait(1s);
    cook.skipTo(game::StepId::Deco);
    player.wait(1s);
    change(ChangeScreenId::CookToGame);
}

} // namespace

void measureTours(double emptyMegabytes, Report& report) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    engine::SdlMixer speaker;
    Tour tour{speaker};
    tour.startAtTitle();
    tour.enterHub();
    tour.longestFrameInView = 0;
    tour.goRound();
    report.add("longest_frame_in_view_ms", tour.longestFrameInView);
    report.add("longest_loading_ms", tour.longestLoading, COVERED_MILLISECONDS);

    tour.ticksAFrame = 20;
    // Weighed once the hub's pictures are all up again, so that a page still on its way does not count. Pictures that
    // come and go move the figure by a few megabytes either way from one tour to the next, while a leak grows with
    // every tour: so the first three tours after the first and the last three are each taken together.
    constexpr int WEIGHED = 3;
    std::vector<double> settled;
    for (int round = 1; round < TOURS; ++round) {
        tour.goRound();
        while (engine::runtime().host().compositor().residency().preloading())
            Play::draw();
        settled.push_back(residentMegabytes());
    }
    const auto mean = [](auto first, auto last) { return std::accumulate(first, last, 0.0) / (last - first); };
    const double early = mean(settled.begin(), settled.begin() + WEIGHED);
    const double late = mean(settled.end() - WEIGHED, settled.end());
    report.add("second_tour_rss_mb", early);
    report.add("last_tour_rss_mb", late);
    report.add("rss_growth_percent", 100 * (late / early - 1), 2);
    report.add("peak_rss_mb", peakMegabytes());
    report.add("empty_rss_mb", emptyMegabytes);
    report.add("peak_rss_vs_empty", peakMegabytes() / emptyMegabytes, 2.6);
}

} // namespace bench
