/*
 * Makes near misses at an act, and checks that each leaves the act waiting and the scene looking
 * as before.
 */
#include "support/CookTest.h"

#include <gmock/gmock.h>

namespace test {

int CookTest::fumbleIn(std::span<const Fumble> fumbles, game::StepId step, const std::string& act, engine::Seconds rest,
                       const std::function<Look()>& look) {
    int made = 0;
    for (const Fumble& fumble : fumbles) {
        if (fumble.step != step || fumble.act != act)
            continue;
        const std::string moment = "step " + std::to_string(static_cast<int>(step)) + ", act \"" + act + '"';
        player.release();
        player.wait(rest);
        const Look before = look();
        // Each move takes a tick: 4 moves of {5, 0} drag the finger by {20, 0} in 4 ticks.
        player.drag(fumble.from, fumble.from + fumble.eachMove * static_cast<float>(fumble.moves),
                    engine::TICK * fumble.moves);
        player.wait(1s);
        EXPECT_EQ(Cook::nowAct(), act) << moment;
        EXPECT_THAT(look(), testing::ContainerEq(before)) << moment;
        ++made;
    }
    // Zero tells the caller that the list held nothing for this act.
    return made;
}

} // namespace test
