/*
 * Plays the cream, meringue, batter, chocolate and bowl steps by touch, first as whole runs and
 * then in single acts at the edge of what they accept. Steps are queued with the controller and
 * taken up one after another; playThrough plays the current one, checks its result before the
 * cheer and waits until it is gone. The other tests settle into act after act until they reach the
 * one they examine. Progress, sound counts and pictures are the evidence. The last test walks out
 * during the acts it lists and compares what is left with a baseline.
 */
#include "engine/display/Image.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Bitmap.h"
#include "engine/skeleton/Armature.h"
#include "game/cook/CookScene.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/ani/BasketAni.h"
#include "support/CookTest.h"
#include "support/HandGestures.h"
#include "support/Looks.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using engine::Point;
using test::Cook;
using test::Player;
using testing::Contains;
using testing::Not;

class CreamsAndDoughs : public test::CookTest {
protected:
    void settleInto(std::string_view act) { test::settleInto(cook, act); }

    // Queues the step once and waits for it. A failed ASSERT in here returns from this helper
    // only, and the calling test goes on.
    void startAt(StepId step) {
        startCooking();
        test::startFurther(step, 1);
        ASSERT_EQ(cook.waitForStep(), step);
    }

    /// Plays the step through, checks what it has made, and waits for its cheer.
    void playThrough(StepId step, const std::function<void()>& made) {
        ASSERT_EQ(cook.waitForStep(), step);
        // Either of two sounds may be the cheer, so both are added up, and the sum is taken before
        // the play so that an earlier cheer cannot pass for this one.
        const int cheers = sounds.timesPlayed("scene_change") + sounds.timesPlayed("cook_complete");
        test::playOf(step)(cook);
        // No act is left but the step still stands, which is the moment when its finished pictures
        // can be checked.
        player.waitUntil([] { return Cook::nowAct().empty(); });
        made();
        player.waitUntil(
            [&] { return sounds.timesPlayed("scene_change") + sounds.timesPlayed("cook_complete") > cheers; });
        // The same step may come next in the queue. Without this wait, waitForStep could be
        // satisfied by the one that has just ended.
        player.waitUntil([] { return !Cook::controller().nowStep(); });
    }

    // Throws when the picture is not there, so a missing picture fails the test instead of reading
    // past an empty list.
    static float alphaOf(const std::string& picture) { return Player::findAll(picture).at(0)->alpha(); }
    static float bar() { return Cook::controller().progressObj().fraction(); }
};

TEST_F(CreamsAndDoughs, EachIsPlayedByTouchesTwiceInARowToTheCheer) {
    using enum StepId;
    const auto madeCream = [] { EXPECT_EQ(alphaOf("potLemonLiquidMix0000"), 1); };
    int whips = 0;
    int bindings = 0;
    // The count goes up with each check, so the second meringue has to bring a second grind_end;
    // the sound of the first cannot serve twice. The bindings work the same way.
    const auto whipped = [&] { EXPECT_EQ(sounds.timesPlayed("grind_end"), ++whips); };
    const auto bound = [&] { EXPECT_EQ(sounds.timesPlayed("vinyl"), ++bindings); };
    const auto melted = [] { EXPECT_EQ(alphaOf("panChocoMix0000"), 1); };
    const std::vector<std::pair<StepId, std::function<void()>>> plays{
        {Pot, madeCream}, {Pot, madeCream}, {Meringue, whipped}, {Meringue, whipped},
        {Basket, bound},  {Basket, bound},  {Pan, melted},       {Pan, melted},
    };
    startCooking();
    std::vector<StepId> queued;
    for (const auto& play : plays)
        queued.push_back(play.first);
    Cook::controller().addSteps(queued);
    Cook::controller().nextScene();
    for (const auto& [step, made] : plays) {
        SCOPED_TRACE(static_cast<int>(step));
        playThrough(step, made);
    }
}

TEST_F(CreamsAndDoughs, EveryBatterFillsItsOwnBasketAndEveryChocolateMelts) {
    startCooking();
    // The batter's colour is a take on the armature that is the basket's first child: kind 3 has
    // to show "t3". With no basket in the scene the result is empty and matches none of the kinds.
    const auto basketLook = [] {
        for (const auto& child : Cook::controller().nowScene()->children())
            if (const auto* basket = dynamic_cast<const BasketAni*>(child.get()))
                return dynamic_cast<const engine::Armature&>(*basket->children().front()).child("color1").take();
        return std::string_view{};
    };
    const std::vector<std::pair<StepId, int>> kinds{{StepId::Basket, 1}, {StepId::Basket, 2}, {StepId::Basket, 3},
                                                    {StepId::Basket, 4}, {StepId::Pan, 1},    {StepId::Pan, 2}};
    std::vector<StepId> queue;
    for (const auto& played : kinds)
        queue.push_back(played.first);
    Cook::controller().addSteps(queue);
    Cook::controller().nextScene();
    for (const auto& [step, kind] : kinds) {
        SCOPED_TRACE(std::to_string(static_cast<int>(step)) + " of kind " + std::to_string(kind));
        ASSERT_EQ(cook.waitForStep(), step);
        // No recipe of ours asks for these kinds, so the step is started again with one.
        Cook::controller().nowScene()->init(kind);
        const StepId made = step;
        const int look = kind;
        playThrough(step, [&] {
            if (made == StepId::Basket)
                EXPECT_EQ(basketLook(), "t" + std::to_string(look));
            else
                EXPECT_EQ(alphaOf("panChocoMix000" + std::to_string(look)), 1);
        });
    }
}

TEST_F(CreamsAndDoughs, TheBowlMakesADoughAndMashesAPotatoInTheOrderQueued) {
    startCooking();
    // Four bowls are played on a list of three. 1 mashes a potato and 0 mixes a dough; 7 is no
    // known kind and gives a dough, and so does the fourth bowl, for which the list has nothing
    // left.
    Cook::controller().bowlAct() = {1, 0, 7};
    test::startFurther(StepId::Bowl, 4);
    const auto mashed = [] { EXPECT_TRUE(Player::sees("bowlSPotato0003")); };
    const auto mixed = [] { EXPECT_EQ(alphaOf("bowlWheatMix0000"), 1); };
    for (const auto& made : std::vector<std::function<void()>>{mashed, mixed, mixed, mixed})
        playThrough(StepId::Bowl, made);
}

TEST_F(CreamsAndDoughs, AMissedLemonAndAStirBesideThePotWaitForAnotherTry) {
    startAt(StepId::Pot);
    settleInto("fire");
    player.tap({420, 370});
    settleInto("butter");
    test::cutButter(player, {312, 412});
    settleInto("egg");
    test::breakEgg(player, {430, 320}, {240, 370});
    settleInto("addMat");
    // This drop ends above the pot, so the act must not move on; the next drag brings the same
    // lemon to the pot.
    player.drag({400, 360}, {400, 200});
    EXPECT_EQ(Cook::nowAct(), "addMat");
    player.drag({400, 360}, {240, 440});
    test::settleInto(cook, "lemonLiquid");
    // The tip leaves the finger down, because pouring lasts as long as the tilt is held. The
    // release comes once the act has changed.
    test::tip(player, {350, 350});
    player.waitUntil([] { return Cook::nowAct() != "lemonLiquid"; });
    player.release();

    test::settleInto(cook, "lemonLiquidMix");
    {
        // What stirs is what the player sees stir: the paddle's blade ends just below the point that counts.
        const std::vector<const engine::Image*> paddles = Player::findAll("potPaddle");
        ASSERT_EQ(paddles.size(), 1U);
        const engine::Bitmap drawn = paddles[0]->texture().toBitmap();
        // The bitmap is measured in pixels and the pivot in points. This ratio turns one into the
        // other.
        const float perPoint = static_cast<float>(drawn.width()) / paddles[0]->texture().width();
        // Rows are scanned from the top, so the last one that holds a mostly opaque pixel remains
        // as the lowest.
        int lowest = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (drawn.at(x, y).a > 128)
                    lowest = y;
        const Point pivot = paddles[0]->pivot() * perPoint;
        EXPECT_GT(drawn.at(static_cast<int>(pivot.x), static_cast<int>(pivot.y)).a, 128) << "the blade is at the pivot";
        // Back in points: at 2 pixels a point, a lowest row of 200 and a pivot at y 70 would leave
        // the blade 30 below the pivot, within the 40 allowed.
        EXPECT_LT(static_cast<float>(lowest) / perPoint - paddles[0]->pivot().y, 40);
    }
    // Earlier acts may have made these sounds too, so only the difference from here on counts.
    const int swishes = sounds.timesPlayed("hook_in") + sounds.timesPlayed("hook_out");
    player.press({320, 430});
    test::circle(player, {400, 200}, 40);
    EXPECT_EQ(bar(), 0) << "the paddle went round beside the pot";
    // The finger was never lifted after the circle beside the pot, so a stir that strays outside
    // counts again as soon as it comes back.
    test::circle(player, {240, 430}, 40);
    EXPECT_FLOAT_EQ(bar(), 0.2F);
    EXPECT_EQ(sounds.timesPlayed("hook_in") + sounds.timesPlayed("hook_out"), swishes + 2)
        << "at the 1st and 26th stroke";
    EXPECT_EQ(sounds.timesPlayed("dough_mix_low"), 0);
    player.release();
}

TEST_F(CreamsAndDoughs, TheMixerSpringsBackFromAShortLoweringAndRunsOnlyAfterTheNextTap) {
    startAt(StepId::Meringue);
    // These three acts only lead up to the whisker. The names are compared as string_view because
    // == on two char pointers would compare addresses, not text.
    for (const char* act : {"butter", "cream", "sugar"}) {
        test::settleInto(cook, act);
        if (std::string_view(act) == "butter")
            test::cutButter(player, {300, 500});
        else if (std::string_view(act) == "cream")
            test::tip(player, {350, 450});
        else
            test::shake(player, {350, 450}, 6);
        player.waitUntil([act] { return Cook::nowAct() != act; });
        player.release();
    }
    test::settleInto(cook, "whisker");
    const Point grip{300, 400};
    player.press(grip);
    // Nine moves of 5 points each end exactly 45 below the grip, one short of the 46 that lower
    // the mixer further down.
    for (int move = 0; move < 9; ++move)
        player.moveTo(grip + Point{0, 5.0F * static_cast<float>(move + 1)});
    player.release();
    player.wait(0.2s);
    player.press(grip);
    // If the first 45 points had been kept, this one would make 46 and lower the mixer, and the
    // tap after it would start the grinding.
    player.moveTo(grip + Point{0, 1});
    player.release();
    player.tap(grip);
    EXPECT_EQ(sounds.timesPlayed("grind_start"), 0) << "45 points do not lower it, and it springs back";

    player.press(grip);
    player.moveTo(grip + Point{0, 23});
    player.moveTo(grip + Point{0, 46});
    player.release();
    EXPECT_EQ(sounds.timesPlayed("grind_start"), 0) << "the touch that lowers it does not switch it on";
    player.tap(grip);
    EXPECT_EQ(sounds.timesPlayed("grind_start"), 1);
    EXPECT_THAT(sounds.audible(), Contains("grind_ing"));
    player.waitUntil([] { return Cook::nowAct() != "whisker"; });
    EXPECT_THAT(sounds.audible(), Not(Contains("grind_ing")));
}

TEST_F(CreamsAndDoughs, TheBatterWaitsForATiltFarEnoughAndThenPoursWithoutTheFinger) {
    startAt(StepId::Basket);
    test::settleInto(cook, "dough");
    // From 420 to 376 is a tilt of 44 points, which must pour nothing. The next drag goes to 370,
    // a tilt of 50.
    player.drag({360, 420}, {360, 376}, 0.1s);
    player.wait(0.5s);
    EXPECT_EQ(bar(), 0) << "44 points short of the 45 that tip it";
    player.drag({360, 420}, {360, 370}, 0.1s);
    // The drag has already let go, so what the bar gains from here on is poured without a finger.
    player.wait(0.5s);
    EXPECT_GT(bar(), 0.2F);
    player.waitUntil([] { return bar() == 1; });
}

TEST_F(CreamsAndDoughs, TheChipsWaitForAFullTiltAndTheBrushForALiftPastTheEdge) {
    startAt(StepId::Pan);
    test::pourUntilDone(cook, "water", {360, 380});
    test::settleInto(cook, "fire");
    player.tap({420, 400});
    test::settleInto(cook, "choco");
    // From 376 to 347 is 29 points, one too few. The long wait gives chips that were only late the
    // time to show up.
    player.drag({366, 376}, {366, 347}, 0.1s);
    player.wait(1.5s);
    EXPECT_FALSE(Player::sees("panChoco0000")) << "29 points short of the 30 that tip it";
    player.drag({366, 376}, {366, 326}, 0.1s);
    test::stirUntilDone(cook, "chocoMix", {360, 330}, {240, 480});
    test::settleInto(cook, "addMat");
    player.drag({400, 354}, {240, 440});
    test::settleInto(cook, "removeMat");
    player.drag({240, 460}, {120, 354});
    // The edge lies between two neighbouring points: a lift that ends at x 120 drops the material
    // back, and one that ends at 119 finishes the step.
    EXPECT_EQ(Cook::nowAct(), "removeMat") << "x 120 is still over the pan";
    EXPECT_TRUE(Player::sees("panMat00001")) << "back in the pan";
    player.drag({240, 460}, {119, 354});
    EXPECT_EQ(Cook::nowAct(), "");
}

TEST_F(CreamsAndDoughs, TheBrushIsOfferedUndippedAgainInTheNextRun) {
    startCooking();
    test::startFurther(StepId::Pan, 2);
    // The first run leaves the brush dipped, the picture ending in 1. The second has to begin
    // again with the one ending in 0.
    playThrough(StepId::Pan, [] {});
    ASSERT_EQ(cook.waitForStep(), StepId::Pan);
    test::pourUntilDone(cook, "water", {360, 380});
    test::settleInto(cook, "fire");
    player.tap({420, 400});
    test::settleInto(cook, "choco");
    player.drag({366, 376}, {366, 326}, 0.1s);
    test::stirUntilDone(cook, "chocoMix", {360, 330}, {240, 480});
    test::settleInto(cook, "addMat");
    EXPECT_TRUE(Player::sees("panMat00000"));
    EXPECT_FALSE(Player::sees("panMat00001"));
}

TEST_F(CreamsAndDoughs, TheChocolateStirGetsItsBearingFromTheFirstMoveAndTurnsBackThroughNothing) {
    startAt(StepId::Pan);
    test::pourUntilDone(cook, "water", {360, 380});
    test::settleInto(cook, "fire");
    player.tap({420, 400});
    test::settleInto(cook, "choco");
    player.drag({366, 376}, {366, 326}, 0.1s);
    test::settleInto(cook, "chocoMix");
    Point finger{360, 330};
    player.press(finger);
    // The finger comes down outside the pan, so this move has no earlier place on it to be
    // measured from and cannot count.
    player.moveTo(finger = {300, 480});
    EXPECT_EQ(bar(), 0) << "the first move on the pan only gives a bearing";

    // Each move's angle grows for five moves, and then shrinks.
    std::vector<long> counted;
    // The finger goes 10 points left each time while the rise passes from positive through 0 to
    // negative. A rise turns the chocolate on and a fall turns it back, and both add one hundredth
    // to the bar; the level move adds nothing.
    for (const float rise : {1, 2, 3, 4, 5, 4, 3, 2, 1, 0, -1, -2}) {
        const float before = bar();
        player.moveTo(finger += Point{-10, -rise});
        counted.push_back(std::lround((bar() - before) * 100));
    }
    player.release();
    EXPECT_EQ(counted, (std::vector<long>{1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1}));
    // Nine turns forward less two back leave seven of 0.1 each, which makes 0.7.
    EXPECT_NEAR(Player::findAll("panChocoMix0000").at(0)->parent()->rotation(), 0.7F, 1e-4)
        << "nine moves turned it on, and two back";
}

TEST_F(CreamsAndDoughs, ThePounderCountsAStrokeOnlyDownAfterUp) {
    startCooking();
    Cook::controller().bowlAct() = {1};
    test::startFurther(StepId::Bowl, 1);
    test::settleInto(cook, "addMat");
    player.drag({400, 380}, {240, 500});
    test::settleInto(cook, "addPounder");
    player.drag({400, 300}, {240, 420});
    test::settleInto(cook, "pound");
    player.press({240, 440});
    // The moves are measured from the pounder's present centre, so it is looked up again for each.
    // The two 20s go down with no lift before them and count nothing; -10 then 10 is the first
    // stroke, -200 then 300 the second, which gives 2 of 3.
    for (const float move : {20.0F, 20.0F, 0.0F, -10.0F, 10.0F, -200.0F, 300.0F})
        player.moveTo(Player::findAll("pounder0000").at(0)->stageBounds().centre() + Point{0, move});
    EXPECT_FLOAT_EQ(bar(), 2.0F / 3) << "down first counts nothing";
    EXPECT_EQ(sounds.timesPlayed(SOUND_SAUCE_WRING_SHORT.name), 2);
    // A last lift and push make the third stroke and fill the bar.
    player.moveTo(Player::findAll("pounder0000").at(0)->stageBounds().centre() + Point{0, -200});
    player.moveTo(Player::findAll("pounder0000").at(0)->stageBounds().centre() + Point{0, 200});
    player.release();
    EXPECT_EQ(bar(), 1);
    EXPECT_EQ(sounds.timesPlayed(SOUND_SAUCE_WRING_SHORT.name), 3);
    EXPECT_THAT(sounds.audible(), Contains(SOUND_SAUCE_WRING_SHORT.name)) << "the last stroke is heard too";
}

TEST_F(CreamsAndDoughs, WalkingOutInAnyActLeavesNothingSoundingOrShowing) {
    using enum StepId;
    const std::vector<std::pair<StepId, std::vector<const char*>>> acts{
        {Pot, {"fire", "butter", "butterLiquidBoil", "egg", "addMat", "lemonLiquid", "lemonLiquidMix"}},
        {Meringue, {"butter", "cream", "sugar", "whisker"}},
        {Basket, {"dough", "basket"}},
        {Pan, {"water", "fire", "choco", "chocoMix", "addMat", "removeMat"}},
        {Bowl, {"wheat", "rice", "milk", "sugar", "salt", "baking", "wheatMix"}},
        {Bowl, {"addMat", "addPounder", "pound"}},
    };
    startCooking();
    for (const auto& [step, names] : acts) {
        // Bowl stands in the table twice, once for the dough and once for the potato. Its first
        // act tells them apart, and the potato needs a 1 in bowlAct.
        const bool potato = std::string_view(names.front()) == "addMat" && step == Bowl;
        // What listens for touches once the cooking is left, with the step built, is what every walk out must leave.
        Cook::controller().bowlAct() = {potato ? 1 : 0};
        test::startFurther(step, 1);
        ASSERT_EQ(cook.waitForStep(), step);
        cook.leave();
        const std::vector<std::string> listening = test::listeningForTouches(Cook::controller());
        sendAwayWhatGreetsAnArrival();
        cook.enter();
        for (const char* act : names) {
            SCOPED_TRACE(std::to_string(static_cast<int>(step)) + " " + act);
            // Set again for each act, because each one starts a new bowl that has to be of the
            // same kind.
            Cook::controller().bowlAct() = {potato ? 1 : 0};
            test::startFurther(step, 1);
            test::walkOutDuring(cook, act);
            // Sounds made up to the moment of leaving are allowed; the loop below reports only
            // those that begin during the 2 s after it.
            const std::size_t played = sounds.played().size();
            player.wait(2s);
            for (std::size_t i = played; i < sounds.played().size(); ++i)
                ADD_FAILURE() << sounds.played()[i].name << " played in the hub";
            for (const std::string& still : sounds.audible())
                EXPECT_TRUE(still.starts_with("music")) << still << " sounds on in the hub";
            EXPECT_THAT(test::leftRunning(Cook::controller()), testing::IsEmpty());
            // The list must equal the baseline exactly, so a listener too many fails and so does
            // one that has gone missing.
            EXPECT_EQ(test::listeningForTouches(Cook::controller()), listening);
            sendAwayWhatGreetsAnArrival();
            cook.enter();
        }
    }
}

} // namespace
} // namespace game
