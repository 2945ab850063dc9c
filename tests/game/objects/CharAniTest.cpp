/*
 * Drives the one shared CharAni on a stage and checks its outfit, its animations, its answers to
 * taps and its thumbnail. The fixture starts the game at the hub, puts the avatar on the stage and
 * only then positions and initializes it. Outfits are read back through shownFashion and single
 * parts through the armature's bones. Taps go through the player at fixed stage points, so they
 * depend on the position the fixture gives.
 */
#include "game/objects/ani/CharAni.h"

#include "engine/Runtime.h"
#include "engine/display/Stage.h"
#include "engine/render/Codec.h"
#include "engine/skeleton/Armature.h"
#include "game/manager/AniMgr.h"
#include "support/GameTest.h"

#include <limits>

namespace game {
namespace {

using namespace std::chrono_literals;
using enum FashionCate;
using enum CharAniType;

// These points suit an avatar placed at (240, 485); if the fixture moves her, they must move too.
constexpr engine::Point HEAD{240, 240};
constexpr engine::Point BODY{240, 360};
constexpr engine::Point LEGS{240, 450};

class Avatar : public test::GameTest {
protected:
    Avatar() {
        startAtHub();
        engine::runtime().stage().addChild(AniMgr::getChar<CharAni>());
        avatar().setPosition(240, 485);
        avatar().init(CharAni::SCENE_DEFAULT);
    }

    static CharAni& avatar() { return CharAni::getInstance(); }
    static engine::Armature& bone(std::string_view name) {
        // The armature is expected as the avatar's second child. The cast to a reference throws
        // std::bad_cast if another kind of object sits there.
        return dynamic_cast<engine::Armature&>(*avatar().children()[1]).child(name);
    }
};

TEST_F(Avatar, EveryItemOfTheWardrobeAndEveryCustomerHasItsPicture) {
    for (const FashionCate slot : {CATE_CHAR, CATE_CLOTH, CATE_CAP, CATE_GLASS, CATE_HAND, CATE_EAR, CATE_BAND})
        for (int item = 0; item < InGameConst::CATE_MAX_FASHION_ARR[slot]; ++item) {
            avatar().changeOneFashion(slot, item);
            EXPECT_EQ(avatar().shownFashion()[slot], item);
        }
    for (int look = 0; look < 6; ++look) {
        avatar().changeCusFashion(look);
        // The numbers rise with the look, for example look 2 gives 17, 28, 29, 21, -1, 18, 21. The
        // fifth entry stays -1 for each look.
        EXPECT_EQ(avatar().shownFashion(),
                  (DorvaObj{{15 + look, 26 + look, 27 + look, 19 + look, -1, 16 + look, 19 + look}}));
    }
}

TEST_F(Avatar, AnItemWithoutAPictureShowsTheDefault) {
    // The range starts at -2 because -1 is a valid entry that leaves a slot empty.
    for (const int item : {-2, 33, std::numeric_limits<int>::max()}) {
        // Dressing her as a customer first makes sure the default outfit is really put back and
        // not just still there.
        avatar().changeCusFashion(0);
        avatar().changeAllFriendFashion({{item, item, item, item, item, item, item}});
        EXPECT_EQ(avatar().shownFashion(), InGameConst::DEFAULT_OUTFIT);
    }
}

TEST_F(Avatar, OnlyShowingALookLeavesThePlayersOutfitAlone) {
    const DorvaObj braceletAlone{{3, 4, -1, -1, 2, -1, 5}};
    avatar().parseObj(braceletAlone);
    avatar().changeCusFashion(2);
    // With false as the last argument the change is only shown, so changeAllFashion can bring back
    // the outfit that parseObj stored.
    avatar().changeOneFashion(CATE_EAR, -1, false);
    avatar().changeAllFashion();
    EXPECT_EQ(avatar().shownFashion(), braceletAlone);

    // Without that argument the player's own outfit changes. Emptying the ear slot empties the
    // band slot as well, so the 5 stored there becomes -1 and the bracelet turns invisible.
    avatar().changeOneFashion(CATE_EAR, -1);
    EXPECT_EQ(avatar().getCateFashion(CATE_BAND), -1);
    EXPECT_EQ(bone("Bracelet").alpha(), 0);
}

TEST_F(Avatar, HandsAndMouthBelongToTheLookThatIsShown) {
    avatar().changeOneFashion(CATE_HAND, 1);
    EXPECT_EQ(bone("L_hand_1").take(), "ic1");

    avatar().changeCusFashion(1);
    // The takes follow the customer on show, not the item 1 chosen above: look 1 starts with 15 +
    // 1 = 16, and its takes end in 17.
    EXPECT_EQ(bone("L_hand_1").take(), "ia17");
    avatar().initSceneAni(CharAni::SCENE_EAT);
    EXPECT_TRUE(avatar().playAni(ANI_EAT, true));
    // Asking again for the animation that is already playing is turned down with false.
    EXPECT_FALSE(avatar().playAni(ANI_EAT));
    EXPECT_EQ(bone("R_hand_1").take(), "id17");
    EXPECT_EQ(bone("Mouth").take(), "i6_17");
    player.wait(2s);
    EXPECT_EQ(avatar().currentTake(), ANI_EAT_READY);
}

TEST_F(Avatar, TheFourthPokeInOnePlaceAnnoysHer) {
    // These two taps must not count towards the body: the third body tap is the fifth in all and
    // still gets the ordinary answer.
    player.tap(HEAD);
    player.tap(HEAD);
    for (int poke = 0; poke < 3; ++poke) {
        player.tap(BODY);
        EXPECT_EQ(avatar().currentTake(), ANI_ACT_BODY1);
    }
    player.tap(BODY);
    // She is still annoyed, so a tap elsewhere does not change the animation. Of the seven taps in
    // this test six sound as a hit.
    player.tap(LEGS);
    EXPECT_EQ(avatar().currentTake(), ANI_ACT_HEAD2);
    EXPECT_EQ(sounds.timesPlayed("taste_bad1"), 1);
    EXPECT_EQ(sounds.timesPlayed("hit"), 6);
    player.wait(2s);
    EXPECT_EQ(avatar().currentTake(), ANI_D1);
}

TEST_F(Avatar, AtWorkOnlyHerHeadAnswersAndNotWhileSheCheers) {
    avatar().initSceneAni(CharAni::SCENE_COOK);
    // The waiting animation is read rather than named, so the test holds whichever one the scene
    // starts with.
    const CharAniType waiting = avatar().currentTake();
    player.tap(BODY);
    EXPECT_EQ(avatar().currentTake(), waiting);
    player.tap(HEAD);
    EXPECT_EQ(avatar().currentTake(), ANI_ACT_HEAD1);

    avatar().playAni(ANI_COOK_CLEAR2);
    player.tap(HEAD);
    EXPECT_EQ(avatar().currentTake(), ANI_COOK_CLEAR2);
}

TEST_F(Avatar, TheThumbnailIsKeptUntilItIsForced) {
    // This has to come before getCharThumb, which makes the picture that the PNG text is then
    // taken from.
    EXPECT_EQ(avatar().getCharThumbPng(), "");
    const engine::Bitmap first = avatar().getCharThumb();
    EXPECT_EQ(first.area(), (engine::Rect{0, 0, 98, 95}));
    EXPECT_EQ(first.at(0, 0).a, 0);
    EXPECT_EQ(first.at(14, 81), (engine::Pixel{0x00, 0x9E, 0xBA, 0xFF}));

    avatar().changeOneFashion(CATE_CHAR, 2);
    // The avatar has changed, yet both getters still give the picture made before. Passing true
    // draws it anew.
    EXPECT_TRUE(engine::decodePicture(avatar().getCharThumbPng()) == first);
    EXPECT_TRUE(avatar().getCharThumb() == first);
    EXPECT_FALSE(avatar().getCharThumb(true) == first);
}

} // namespace
} // namespace game
