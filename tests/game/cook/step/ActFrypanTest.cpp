/*
 * Cooks syrup in the frying pan for every candy and checks the colour, the stirring and the clean
 * start of the next dish. What the pan holds is read as a string of the visible layer pictures, so
 * a single comparison catches both a wrong layer and a leftover one.
 */
#include "engine/display/Image.h"
#include "game/cook/ProgressObj.h"
#include "support/CookTest.h"
#include "support/HandGestures.h"
#include "support/StoveGestures.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;
using testing::Not;

class Syrup : public test::CookTest {
protected:
    static float bar() { return test::Cook::controller().progressObj().fraction(); }

    // Names come in the order of this list, each followed by a space, and layers that are fully
    // faded out are skipped. An empty pan therefore gives an empty string.
    static std::string foodInPan() {
        std::string seen;
        for (const char* layer : {"Water", "Sugar", "Syrup", "Pigment", "WaterMix", "Eddy"})
            for (const auto* picture : test::Player::findAll(std::string("frypan") + layer))
                if (picture->alpha() > 0)
                    seen += picture->texture().name() + ' ';
        return seen;
    }
};

TEST_F(Syrup, EachCandyGetsItsOwnColourInAPanThatStartsEmpty) {
    startAtHub();
    // The loop counter is the wish itself, so the new candy is already chosen when the dish is
    // entered.
    for (cook.wishes.candy = 0; cook.wishes.candy < DishChoices::CANDY_KINDS; ++cook.wishes.candy) {
        cook.enter();
        cook.skipTo(StepId::Frypan);
        EXPECT_EQ(foodInPan(), "");
        test::playOf(StepId::Frypan)(cook);
        player.wait(0.3s);
        EXPECT_EQ(foodInPan(), frameName("frypanWaterMix", cook.wishes.candy) + " frypanEddy0000 ");
        EXPECT_GT(sounds.timesPlayed("dough_mix_low"), 0);
        EXPECT_THAT(sounds.audible(), Not(Contains("dough_mix_low")));
        // Counts run on over all the dishes: the burner adds one each time, while the powder is
        // first heard with the second candy. At candy 2 that makes three and two.
        EXPECT_EQ(sounds.timesPlayed("burner_on"), cook.wishes.candy + 1);
        EXPECT_EQ(sounds.timesPlayed("powder_pour"), cook.wishes.candy);
        cook.leave();
    }
}

TEST_F(Syrup, StirringCountsOnlyOverThePanAndGoesOnAfterAPause) {
    startAt(StepId::Frypan);
    test::playSyrupUntil(cook, "waterMix");
    player.press({360, 500});
    player.moveTo({240, 680});
    // Circling the handle must leave the bar at 0 and the arrow showing. Only the next circle,
    // round the pan's middle, counts.
    test::circle(player, {240, 680}, 40);
    EXPECT_EQ(bar(), 0) << "the handle is not the pan";
    EXPECT_TRUE(player.sees("rotArrow"));

    test::circle(player, {240, 500}, 100);
    player.moveTo({300, 500});
    player.release();
    const float stirred = bar();
    EXPECT_NEAR(stirred, 0.5, 0.03);
    EXPECT_FALSE(player.sees("rotArrow"));

    // The paddle is picked up where it was put down. The first circle gave about half, and the
    // second has to add to it to reach 1.
    player.press({300, 500});
    test::circle(player, {240, 500}, 110);
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(sounds.timesPlayed("hook_in") + sounds.timesPlayed("hook_out"), 7);
}

TEST_F(Syrup, LeavingDuringAnyActLeavesNothingForTheNextDish) {
    // The list below includes the pigment act, and in the test above candy 0 never sounds the
    // powder.
    cook.wishes.candy = 1;
    startAtHub();
    for (const char* act : {"fire", "water", "sugar", "syrup", "pigment", "waterMix"}) {
        SCOPED_TRACE(act);
        cook.enter();
        cook.skipTo(StepId::Frypan);
        EXPECT_EQ(foodInPan(), "");
        for (const char* prop : {"fireBtn", "water", "sugar", "syrupS", "pigment", "paddle"})
            EXPECT_FALSE(player.sees(prop)) << prop;
        // Each act is broken off after a short use of its prop. Its leftovers would show in the
        // checks that open the next round, and those of the last act in the full play at the end.
        test::playSyrupUntil(cook, act);
        test::tip(player, {340, 340});
        player.wait(0.2s);
        player.release();
        cook.leave();
    }
    cook.enter();
    cook.skipTo(StepId::Frypan);
    cook.playStep();
}

} // namespace
} // namespace game
