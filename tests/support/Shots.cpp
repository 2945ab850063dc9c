#include "support/Shots.h"

#include "support/Cook.h"

namespace {

std::string languageOf(const std::string& locale) {
    return locale.substr(0, locale.find('-'));
}

} // namespace

void Shots::shoot(const std::string& name) {
    // The assets lie in build/PRESET.
    saveScreenshot(assetDir() + "/../../shots/" + languageOf(GetParam()) + '/' + name + ".png");
}

test::Player Shots::photographer(ActShots shots) {
    struct Moment {
        std::string act;
        std::string name;
        int count = 0;
        int ticks = 0;
    };
    return test::Player{[this, shots = std::move(shots), now = Moment{}]() mutable {
        tick();
        ++now.ticks;
        if (test::Cook::nowAct() != now.act) {
            now.act = test::Cook::nowAct();
            now.ticks = 0;
            if (!now.act.empty())
                now.name = shots.prefix + std::to_string(100 + ++now.count).substr(1) + '-' + now.act;
        }
        if (now.act.empty() && now.count > 0 && now.ticks == shots.ticksAfter(now.name))
            shoot(now.name + "-3");
        else if (!now.act.empty() && now.ticks == 20)
            shoot(now.name + "-1");
        else if (shots.halfway.contains(now.act) && now.ticks == shots.halfway.at(now.act))
            shoot(now.name + "-2");
    }};
}

INSTANTIATE_TEST_SUITE_P(In, Shots, testing::Values("ko-KR", "en-US", "ja-JP"),
                         [](const auto& locale) { return languageOf(locale.param); });
