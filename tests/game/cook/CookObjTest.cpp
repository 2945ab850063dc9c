/*
 * Drives the cooking screen through a simulated player. The fixture's cook object enters, skips to
 * a step, plays it and leaves, while Cook::controller() gives the display whose steps, choices and
 * layers are then inspected. Sounds, ads and the locale are observed or set through the fixture's
 * sounds and device. The parameterised suite at the end breaks a step off at later and later ticks
 * and compares the next visit with one recorded before any interruption.
 */
#include "engine/display/Image.h"
#include "game/base/Shell.h"
#include "game/base/Text.h"
#include "game/cook/GuideLayer.h"
#include "game/cook/ProgressObj.h"
#include "game/cook/StepTable.h"
#include "game/cook/ani/GuideAni.h"
#include "game/cook/menu/MatMenuObj.h"
#include "game/cook/menu/YesOrNo.h"
#include "game/extensions/ExtensionIds.h"
#include "game/manager/AdMgr.h"
#include "game/objects/ani/CharAni.h"
#include "support/CookTest.h"
#include "support/Looks.h"

#include <gmock/gmock.h>

#include <type_traits>

namespace game {
namespace {

using enum StepId;
using test::Cook;

using Cooking = test::CookTest;

TEST_F(Cooking, TheBackButtonAsksFirst) {
    startAt(Menu);
    player.tap("backBtn");
    player.wait(0.5s);
    // Answering no has to keep the cooking open; the screen changes with the leave() below.
    player.tap("noBtn");
    player.wait(1s);
    EXPECT_EQ(shell().getNowScreen(), ScreenName::Cook);
    cook.leave();
    EXPECT_EQ(shell().getNowScreen(), ScreenName::Game);
}

/// Where the part of the cooking display that holds the picture, or the object of that kind, lies in its drawing order.
template <typename Kind = engine::DisplayObject>
std::size_t layerHolding(std::string_view picture = {}) {
    // A std::function, because the search calls itself for the children and a lambda held in auto
    // could not name itself.
    const std::function<bool(const engine::DisplayObject&)> holds = [&](const engine::DisplayObject& object) {
        // With a picture given, an image is judged by the start of its texture name alone, so
        // "backBtn" also finds a numbered frame of it.
        if (const auto* image = dynamic_cast<const engine::Image*>(&object); image && !picture.empty())
            return image->texture().name().starts_with(picture);
        // Without a picture the type decides. The default Kind accepts the first object it meets,
        // while a given Kind is looked for down through the sprites.
        if (picture.empty()) {
            if constexpr (std::is_same_v<Kind, engine::DisplayObject>)
                return true;
            else if (dynamic_cast<const Kind*>(&object))
                return true;
        }
        if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&object))
            return std::ranges::any_of(sprite->children(), [&](const auto& child) { return holds(*child); });
        return false;
    };
    const auto layers = Cook::controller().children();
    const auto found = std::ranges::find_if(layers, [&](const auto& layer) { return holds(*layer); });
    // EXPECT_NE does not stop the test. When nothing matches, the index returned is the number of
    // layers, one past the last.
    EXPECT_NE(found, layers.end()) << picture;
    return static_cast<std::size_t>(found - layers.begin());
}

TEST_F(Cooking, TheQuestionStandsOverTheBackButtonAndThePressHintWithTheOtherHints) {
    startCooking();
    // Children are drawn in order, so a greater index lies on top. The class needs its game::
    // prefix here, because the enumerator YesOrNo from StepId hides it.
    EXPECT_GT(layerHolding<game::YesOrNo>(), layerHolding("backBtn"));
    EXPECT_LT(layerHolding<game::YesOrNo>(), layerHolding<MatMenuObj>());

    const auto hints =
        dynamic_cast<const engine::Sprite&>(*Cook::controller().children()[layerHolding<GuideLayer>()]).children();
    EXPECT_EQ(std::ranges::count_if(hints, [](const auto& hint) { return dynamic_cast<const GuideAni*>(hint.get()); }),
              3)
        << "a hand that drags, one that taps and one that holds";
    EXPECT_THAT(test::leftRunning(Cook::controller()), testing::IsEmpty()) << "the hints wait, hidden";
}

TEST_F(Cooking, AnIdWithoutASceneIsPassedOver) {
    startAt(AddDeco);
    // The added steps come before Menu, which was already due. 23 is passed over on the way to
    // YesOrNo, and 59 on the way from there to Menu.
    Cook::controller().addSteps({static_cast<StepId>(23), YesOrNo, static_cast<StepId>(59)});
    cook.playStep();
    EXPECT_EQ(cook.waitForStep(), YesOrNo);
    cook.playStep();
    EXPECT_EQ(cook.waitForStep(), Menu);
}

TEST_F(Cooking, ThePickerTakesOnePickAndNoneTooEarly) {
    startAt(Menu);
    const DishChoices& choices = Cook::controller().choices();
    player.wait(0.7s);
    // A tap 0.7 s after the start is ignored and leaves the choice at NONE; half a second later
    // the picker listens.
    player.tap("mMatPic0000");
    EXPECT_EQ(choices.mMat, DishChoices::NONE);

    player.wait(0.5s);
    // The choice is made by the press itself, so it is checked before the release. The tap on
    // another picture afterwards changes nothing and adds no second check mark.
    player.press("mMatPic0003");
    EXPECT_EQ(choices.mMat, 3);
    player.release();
    player.tap("mMatPic0001");
    EXPECT_EQ(choices.mMat, 3);
    EXPECT_EQ(player.findAll("chk").size(), 1U);
}

TEST_F(Cooking, TheTrimmingsNextButtonSpeaksThePlayersLanguage) {
    for (const char* locale : {"ko-KR", "en-US", "ja-JP"}) {
        device.localeName = locale;
        startAt(AddDeco);
        cook.waitForAct("ribon");
        player.wait(1.1s);
        // The value of lang() serves as the frame number, so the languages must be numbered in the
        // order of the button's pictures.
        EXPECT_TRUE(player.sees(frameName("nextBtn", static_cast<int>(lang())))) << locale;
    }
}

TEST_F(Cooking, ThePackedLollipopsWearOnlyWhatWasChosenForThisDish) {
    // The wishes are set before the start, since the earlier steps that startAt skips have to make
    // these choices. Box 2 then shows as dish0002, and each chosen layer appears three times, once
    // for each lollipop.
    cook.wishes = {.candy = 1, .ribbon = 4, .topping = 5, .box = 2};
    startAt(PutInDish);
    cook.waitForAct("candy");
    EXPECT_TRUE(player.sees("dish0002"));
    for (const char* layer : {"candy0001", "ribon0004", "topping0005"})
        EXPECT_EQ(player.findAll(layer).size(), 3U) << layer;

    // The second dish is made without a restart, so a ribbon or topping left over from the first
    // would show up here. The topping is not named in the new wishes and takes its default, which
    // must show none.
    cook.leave();
    cook.enter();
    cook.wishes = {.candy = 2, .ribbon = DishChoices::NONE};
    cook.skipTo(PutInDish);
    cook.waitForAct("candy");
    EXPECT_EQ(player.findAll("candy0002").size(), 3U);
    EXPECT_FALSE(player.sees("ribon") || player.sees("topping"));
}

TEST_F(Cooking, AStepSoundIsNotRestartedAndEndsWithTheScene) {
    startAt(PutInDish);
    CookServices& services = Cook::controller();
    services.playSound(SOUND_WATER_POUR, 999);
    // The same sound is still playing, so this call is dropped and the count stays at 1.
    services.playSound(SOUND_WATER_POUR, 999);
    EXPECT_EQ(sounds.timesPlayed(SOUND_WATER_POUR.name), 1);

    services.playSound(SOUND_DOUGH_MIX_LOW);
    // Ten seconds let the mixing sound run out, after which the same request plays it anew.
    player.wait(10s);
    services.playSound(SOUND_DOUGH_MIX_LOW);
    EXPECT_EQ(sounds.timesPlayed(SOUND_DOUGH_MIX_LOW.name), 2) << "one that has ended may come again";

    // The pouring sound is still on at this point; playing the step through leaves the scene, and
    // that has to silence it.
    cook.playStep();
    EXPECT_THAT(sounds.audible(), testing::Not(testing::Contains(SOUND_WATER_POUR.name)));
}

TEST_F(Cooking, TheInterstitialOfAClearedStepFollowsThePlayerOut) {
    startAt(PutInDish);
    AdSettings settings;
    settings.fullBannerProb = 0;
    settings.fullBannerProb2 = 1;
    AdMgr::getInstance().init(settings);
    test::FakeExtension& ads = device.fakeExtension(extensionId::ADS);
    ads.answers["isInterstitial"] = std::string{"TRUE"};

    test::playOf(PutInDish)(cook);
    // The player walks out just as the scene change is heard. The ad has not been called for when
    // leave() returns, but it comes once within the next 0.4 s, although no scene is left by then.
    player.waitUntil([this] { return sounds.timesPlayed(SOUND_SCENE_CHANGE.name) == 1; });
    cook.leave();
    EXPECT_TRUE(ads.callsOf("showInterstitial").empty());
    player.wait(0.4s);
    EXPECT_EQ(ads.callsOf("showInterstitial").size(), 1U);
    EXPECT_EQ(Cook::controller().nowScene(), nullptr);
}

TEST_F(Cooking, TheBarIsFilledByOneUnitOnlyAndKeepsItsScore) {
    startAt(Menu);
    ProgressObj& bar = Cook::controller().progressObj();
    bar.initScore(2);
    // The first of two points: the score is not complete, so the call returns false.
    EXPECT_FALSE(bar.incScore());
    bar.initBar(2);
    // A braced list is evaluated from left to right, so these are three calls in order. The second
    // fills the bar of 2 and is the one to return true; the third finds it full and leaves the
    // fraction at 1.
    EXPECT_EQ((std::vector{bar.incBar(), bar.incBar(), bar.incBar()}), (std::vector{false, true, false}));
    EXPECT_EQ(bar.fraction(), 1);
    // The second point completes the score of 2, which shows that initBar did not reset the first
    // one. The two success sounds match the two calls that returned true.
    EXPECT_TRUE(bar.incScore());
    EXPECT_EQ(sounds.timesPlayed("mat_success"), 2);
}

TEST(Recipe, EachCandyKeepsItsSteps) {
    // Kinds 2 and 3 share one list, with DrawCandy instead of Cut, and Wash belongs to kind 0
    // alone. Kind 4 has no recipe and gives an empty list.
    const std::vector<std::pair<int, std::vector<StepId>>> recipes{
        {0, {Frypan, Wash, Cut, MakeFrame, MakeShape, Freeze, RemoveCup, AddDeco, Menu}},
        {1, {Frypan, Cut, MakeFrame, MakeShape, Freeze, RemoveCup, AddDeco, Menu}},
        {2, {Frypan, MakeFrame, MakeShape, Freeze, RemoveCup, DrawCandy, AddDeco, Menu}},
        {3, {Frypan, MakeFrame, MakeShape, Freeze, RemoveCup, DrawCandy, AddDeco, Menu}},
        {4, {}},
    };
    for (const auto& [kind, steps] : recipes)
        EXPECT_EQ(recipeOf(kind), steps) << "candy " << kind;
}

TEST_F(Cooking, AStepClearedWithNothingAfterItCelebratesTheDishAndEndsTheCooking) {
    startAt(GuestFinish);
    // GuestFinish has no step after it, so clearing it starts the celebration in place of a scene
    // change.
    Cook::controller().clearScene();
    player.wait(engine::TICK);
    EXPECT_EQ(CharAni::getInstance().currentTake(), CharAni::ANI_COOK_COMPLETE);
    EXPECT_EQ(sounds.timesPlayed(SOUND_COOK_COMPLETE.name), 1);
    EXPECT_EQ(sounds.timesPlayed(SOUND_SCENE_CHANGE.name), 0);
    // The step is held through the celebration: still GuestFinish after 2.9 s and gone 0.2 s
    // later, so the cooking ends about three seconds after the clearing.
    player.wait(2.9s);
    EXPECT_EQ(Cook::controller().nowStep(), GuestFinish);
    player.wait(0.2s);
    EXPECT_EQ(Cook::controller().nowStep(), std::nullopt);
    waitForScreen();
    EXPECT_EQ(shell().getNowScreen(), ScreenName::Game);
}

TEST_F(Cooking, TheBowlTakesItsTypesInTurnTheWhiskingItsMatAndTheDrinkStays) {
    startAt(Menu);
    CookObj& controller = Cook::controller();
    controller.bowlAct() = {1, 0};
    // The calls run from left to right and use up the list {1, 0}. The third, past its end, gives
    // 0 again.
    EXPECT_EQ((std::vector{nextBowlType(controller), nextBowlType(controller), nextBowlType(controller)}),
              (std::vector{1, 0, 0}));
    EXPECT_EQ(onWhiskingMat(controller), 0);
    EXPECT_TRUE(player.sees("table0001"));

    EXPECT_EQ(controller.drink(), 0);
    controller.setDrink(3);
    // The reference to the controller is used again after leaving and entering, so both visits
    // must share one object. That is also how the drink survives.
    cook.leave();
    cook.enter();
    EXPECT_EQ(controller.drink(), 3);
}

/// Plays one step again and again, each time walking out of it a little later.
class WalkingOut : public test::CookTest, public testing::WithParamInterface<StepId> {
protected:
    /// False when the step and the cover after it were over by then.
    bool playFor(int ticks) {
        struct Bored {};
        test::Player fickle{[&] {
            // The count is tested before it is lowered: 0 throws at the first tick asked for,
            // while 23 lets 23 ticks pass and throws at the next.
            if (ticks-- == 0)
                throw Bored{};
            tick();
        }};
        try {
            Cook other{fickle, cook.wishes};
            other.playStep();
            other.waitForStep();
            return false;
        } catch (const Bored&) {
            // The throw can come in the middle of a press, so a finger still down is lifted before
            // the test goes on.
            player.release();
            return true;
        }
    }

    /// What a visit shows once the first customer has ordered.
    std::vector<std::string> freshVisit() {
        // Experience goes back to 0, or what earlier rounds earned could make two visits differ.
        DataMgr::getInstance().setExp(0);
        cook.enter();
        player.wait(3s);
        std::vector<std::string> shown;
        collect(Cook::controller(), shown);
        return shown;
    }

    // Lists what can be seen in drawing order, by texture name for an image and by type name for
    // other leaves. Positions are not noted. A sprite adds nothing itself, and a hidden or fully
    // transparent object is skipped along with its children.
    static void collect(const engine::DisplayObject& object, std::vector<std::string>& shown) {
        if (!object.visible() || object.alpha() == 0)
            return;
        const auto* image = dynamic_cast<const engine::Image*>(&object);
        const auto* sprite = dynamic_cast<const engine::Sprite*>(&object);
        if (!sprite)
            shown.push_back(image ? image->texture().name() : typeid(object).name());
        else
            for (const auto& child : sprite->children())
                collect(*child, shown);
    }

    /// The scenes that have no back button are left by a contest entry, which comes to the same.
    void walkOut() {
        shell().changeScreen(ChangeScreenId::CookToGame);
        player.waitUntil([] { return shell().getNowScreen() == ScreenName::Game; });
        const CharAni& avatar = CharAni::getInstance();
        const engine::Point place = avatar.position();
        // Four seconds of single ticks catch a leftover timer of the cooking that would still
        // move, hide or animate the avatar in the hub, or bring a scene back.
        for (int ticks = 0; ticks < 4 * engine::TICKS_PER_SECOND; ++ticks) {
            tick();
            // A failed ASSERT returns from walkOut alone; the loop in the test then stops through
            // HasFailure().
            ASSERT_TRUE(avatar.shown() && avatar.position() == place);
            ASSERT_LE(avatar.currentTake(), CharAni::ANI_D3) << "she only idles in the hub";
            ASSERT_EQ(Cook::controller().nowScene(), nullptr);
        }
        EXPECT_EQ(avatar.shownFashion(), avatar.returnSaveObj());
        sendAwayWhatGreetsAnArrival();
    }
};

TEST_P(WalkingOut, AtAnyMomentLeavesTheHubAloneAndTheNextVisitClean) {
    startAtHub();
    const std::vector<std::string> clean = freshVisit();
    bool interrupted = true;
    // The rounds break off after 0, 23, 46 ticks and so on, until playFor reports that the step
    // ended before its time was up, or something has failed.
    for (int ticks = 0; interrupted && !HasFailure(); ticks += 23) {
        SCOPED_TRACE("after " + std::to_string(ticks) + " ticks");
        // freshVisit ends inside the cooking, so each round has to walk out before it can enter
        // again.
        walkOut();
        cook.enter();
        cook.skipTo(GetParam());
        interrupted = playFor(ticks);
        walkOut();
        EXPECT_EQ(freshVisit(), clean);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, WalkingOut,
                         testing::Values(Guest, Menu, Frypan, AddDeco, PutInDish, Deco, GuestFinish));

} // namespace
} // namespace game
