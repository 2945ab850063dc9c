/*
 * Starts each kind of cookware afresh, closes its lid and follows the lid's line in the picture
 * over time. One table drives all the vessels: start() puts the vessel on show and returns it,
 * cover() moves its lid, and the loop compares what is seen before, during and after. A vessel
 * with a lid that also lifts is opened again and must look as it did at first.
 */
#include "game/cook/tool/PotObj.h"
#include "game/cook/tool/SteamBObj.h"
#include "game/cook/tool/SteamObj.h"

#include "game/cook/tool/LayerMode.h"
#include "support/CookTest.h"
#include "support/Looks.h"

#include <algorithm>
#include <functional>

namespace game {
namespace {

using namespace std::chrono_literals;
using test::Cook;

class Vessels : public test::CookTest {
protected:
    void SetUp() override { startCooking(); }

    /// The lid's line in what the player sees of the vessel, or nothing while it is not on show.
    static std::string lid(const engine::DisplayObject& vessel, std::string_view picture) {
        // The look is a list of text lines, one of which begins with the picture's name. The whole
        // line is returned, so a lid that has only moved also compares as different.
        const test::Look look = test::lookOf(vessel);
        const auto found = std::ranges::find_if(look, [&](const auto& line) { return line.starts_with(picture); });
        return found == look.end() ? "" : *found;
    }
};

TEST_F(Vessels, ALidComesDownOntoItsVesselAndLiftsAwayAgain) {
    // start must run before cover, because init() prepares the vessel that cover() then acts on.
    // lifts is false where closing is the only move tried.
    struct Case {
        const char* vessel;
        std::function<engine::DisplayObject&()> start;
        std::function<void(float mode)> cover;
        const char* picture;
        bool lifts;
    };
    const Case cases[] = {
        {"pot",
         []() -> engine::DisplayObject& {
             auto& pot = Cook::controller().cookware<PotObj>();
             pot.init();
             return pot;
         },
         [](float mode) { Cook::controller().cookware<PotObj>().act(PotObj::ToolAct::Cover, mode); }, "potC", true},
        {"steamer",
         []() -> engine::DisplayObject& {
             auto& steamer = Cook::controller().cookware<SteamObj>();
             steamer.init();
             return steamer;
         },
         [](float mode) { Cook::controller().cookware<SteamObj>().act(SteamObj::ToolAct::Cover, mode); }, "steamC",
         true},
        {"steam basket",
         []() -> engine::DisplayObject& {
             auto& basket = Cook::controller().cookware<SteamBObj>();
             basket.init();
             return basket;
         },
         [](float /*mode*/) { Cook::controller().cookware<SteamBObj>().act(SteamBObj::ToolAct::Cover); }, "steamC",
         false},
    };
    for (const auto& [vessel, start, cover, picture, lifts] : cases) {
        SCOPED_TRACE(vessel);
        const engine::DisplayObject& shown = start();
        const std::string before = lid(shown, picture);
        cover(layer::CLOSE);
        player.wait(0.1s);
        // Taken 0.1 s after closing, while the lid should still be on its way. It must differ from
        // the look at 1.1 s, which in turn must not change by 2.1 s.
        const std::string falling = lid(shown, picture);
        player.wait(1s);
        const std::string down = lid(shown, picture);
        EXPECT_NE(down, "");
        EXPECT_NE(falling, down) << "it comes down, not at once";
        player.wait(1s);
        EXPECT_EQ(lid(shown, picture), down) << "and stays";
        // The steam basket's act() is called without a mode, so there is no opening to try.
        if (!lifts)
            continue;
        cover(layer::OPEN);
        player.wait(1.5s);
        EXPECT_EQ(lid(shown, picture), before);
    }
}

} // namespace
} // namespace game
