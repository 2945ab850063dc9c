/*
 * Plays the takes of a small two-part doll on a scheduler that is ticked by hand, so each expected
 * position follows from a count of ticks. The fixture builds the doll from XML, puts it on the
 * clock and writes what its signals tell into one list, so that order and number of events can be
 * compared together. Positions are read from the doll's bounds. The later tests look at the count
 * of display changes and at the drawn quads, to tell movement that shows from movement that does
 * not.
 */
#include "engine/skeleton/Armature.h"

#include "engine/core/Scheduler.h"
#include "engine/display/Mesh.h"
#include "engine/display/Stage.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Painter.h"
#include "engine/skeleton/ArmatureFactory.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;

// Bones are named by their place in the list, so parent="0" and bone="0" mean the first bone of
// the same armature. Hand starts 10 to the right of Body and shows the armature "hand", which has
// takes of its own. In "late" the shift puts off the whole track: its key at 0.5 is reached at 1,
// and nothing moves before 0.5.
constexpr std::string_view DOLL = R"(<skeleton><part region="dot" x="0" y="0"/>
<armature name="doll">
  <bone name="Body"/><bone name="Hand" parent="0" x="10" armature="hand"/>
  <take name="walk" length="1">
    <track bone="0" property="x"><key at="1" value="60" ease="linear"/></track>
    <event at="0.5" label="step"/><event at="1" label="last"/>
  </take>
  <take name="late" length="1">
    <track bone="0" property="x" shift="0.5"><key at="0.5" value="60" ease="linear"/></track>
  </take>
  <take name="sway" length="1" loop="yes">
    <track bone="0" property="turn"><key at="0.5" value="90" ease="linear"/></track>
    <event at="0" label="beat"/>
  </take>
</armature>
<armature name="hand">
  <bone part="0"/>
  <take name="still"/>
  <take name="drop" length="1"><track bone="0" property="y"><key at="1" value="60" ease="linear"/></track></take>
</armature></skeleton>)";

struct Armatures : testing::Test {
    Scheduler scheduler;
    Scope scope;
    std::shared_ptr<Armature> doll;
    std::vector<std::string> heard;

    // The factory ends with this constructor, so the doll has to live on without it. These
    // listeners are connected before those that a test adds, which is why a label is already in
    // the list when a test's own listener reacts to it.
    Armatures() {
        ArmatureFactory factory;
        factory.add(DOLL, {Texture::fromBitmap(Bitmap(2, 2)),
                           R"(<atlas scale="1"><region name="dot" x="0" y="0" width="2" height="2"/></atlas>)"});
        doll = factory.build("doll");
        doll->setOnClock(true);
        scope.on(doll->started, [this](std::string_view take) { heard.push_back("start " + std::string(take)); });
        scope.on(doll->frameEvent, [this](std::string_view label) { heard.emplace_back(label); });
        scope.on(doll->completed, [this](std::string_view take) { heard.push_back("end " + std::string(take)); });
    }

    // Runs whole ticks and nothing else, so no real time passes. A second is sixty ticks: 0.5s
    // makes thirty.
    void wait(Seconds time) {
        for (int i = Scheduler::ticksFor(time); i > 0; --i)
            scheduler.tick();
    }
    // Body has no picture, so the doll's bounds are those of the hand's dot, and their corner is
    // where the hand is: (10, 0) at rest.
    [[nodiscard]] Point hand() const { return doll->boundsUnder({}).topLeft(); }
};

// Parent and child play at once and their moves add up. After half a second Body has gone 30 of
// its 60 and the hand has dropped 30, which with the hand's own offset of 10 gives (40, 30). The
// long wait afterwards goes well past the end, so a repeated event or a move beyond the last key
// would show.
TEST_F(Armatures, ATakeMovesChildrenTellsEachMomentOnceAndRestsAtItsEnd) {
    doll->play("walk");
    doll->child("Hand").play("drop");
    wait(0.5s);
    EXPECT_EQ(hand(), (Point{40, 30}));
    wait(2s);
    EXPECT_EQ(hand(), (Point{70, 60}));
    EXPECT_THAT(heard, ElementsAre("start walk", "step", "last", "end walk"));
}

// At 1.5s the second pass is at its key of 90 degrees, which swings the hand from 10 beside the
// body to 10 below it. At 2s the turn is back at its start. The two beats belong to the passes
// begun at 0 and 1; the one due at 2 is not told yet on that tick.
TEST_F(Armatures, ALoopComesBackAndRepeatsItsEventsWithoutEnding) {
    doll->play("sway");
    wait(1.5s);
    EXPECT_NEAR(hand().y, 10, 0.001);
    wait(0.5s);
    EXPECT_EQ(hand(), (Point{10, 0}));
    EXPECT_THAT(heard, ElementsAre("start sway", "beat", "beat"));
}

TEST_F(Armatures, StandStillWhenHeldOffTheClockOrBeforeAShiftedMove) {
    doll->hold("walk");
    wait(0.5s);
    EXPECT_EQ(hand().x, 10);
    doll->play("late");
    wait(0.25s);
    EXPECT_EQ(hand().x, 10);
    doll->setOnClock(false);
    wait(1s);
    EXPECT_EQ(hand().x, 10);
    doll->setOnClock(true);
    // Asked for twice on purpose: a doll that was put on the clock twice would run at double
    // speed. The take stood at 0.25 when it left the clock, so half a second more brings it to
    // 0.75, half way through the shifted move: 30 and the offset of 10 make 40.
    doll->setOnClock(true);
    wait(0.5s);
    EXPECT_EQ(hand().x, 40);
}

// Both things happen while the doll is still telling its event. The take begun at "last" replaces
// "walk", so no "end walk" follows, and after the reset at "beat" the remaining ticks must neither
// reach the destroyed doll nor add to the list.
TEST_F(Armatures, AListenerMayBeginAnotherTakeOrDestroyTheArmature) {
    scope.on(doll->frameEvent, [this](std::string_view label) {
        if (label == "last")
            doll->play("sway");
        else if (label == "beat")
            doll.reset();
    });
    doll->play("walk");
    wait(3s);
    EXPECT_THAT(heard, ElementsAre("start walk", "step", "last", "start sway", "beat"));
}

// Nobody listens to the hand for its first 30 ticks. Its end must still come on tick 60 from its
// beginning, not from the moment of listening: 30 and 29 ticks leave it silent, and one more tells
// it.
TEST_F(Armatures, AChildHeardOnlyLateTellsItsEndOnTime) {
    doll->play("sway");
    Armature& hand = doll->child("Hand");
    hand.play("drop");
    wait(0.5s);
    EXPECT_EQ(hand.take(), "drop");
    scope.on(hand.completed, [this](std::string_view take) { heard.push_back("hand " + std::string(take)); });
    for (int tick = 0; tick < 29; ++tick)
        scheduler.tick();
    EXPECT_THAT(heard, ElementsAre("start sway", "beat"));
    scheduler.tick();
    EXPECT_THAT(heard, ElementsAre("start sway", "beat", "hand drop")) << "sixty ticks after it began";
    hand.play("drop");
    wait(0.5s);
    // Bounds are asked for after hiding, and still give the place that the take has reached: 30 of
    // 60 after half a second.
    hand.setVisible(false);
    EXPECT_EQ(hand.boundsUnder({}).y, 30) << "half way down again";
}

// Off the stage the takes run on and tell their events, but the count of changes stands still.
// After 2s the sway is back at its start and the drop has ended, hence (10, 60).
TEST_F(Armatures, PlayOnUnseenWithoutChangingAnyPictureAndCountEachMoveOnceOnAStage) {
    doll->play("sway");
    doll->child("Hand").play("drop");
    const std::uint64_t unseen = DisplayObject::changes();
    wait(2s);
    EXPECT_EQ(DisplayObject::changes(), unseen);
    EXPECT_THAT(heard, ElementsAre("start sway", "beat", "beat"));
    EXPECT_EQ(hand(), (Point{10, 60})) << "where the takes have come to";

    Stage stage{{100, 100}};
    stage.addChild(doll);
    const std::uint64_t seen = DisplayObject::changes();
    wait(0.5s);
    // The sway turns the body on each of the 30 ticks, so at least as many changes are due once
    // the doll is on a stage.
    EXPECT_GE(DisplayObject::changes(), seen + 30);
    doll->setVisible(false);
    const std::uint64_t hidden = DisplayObject::changes();
    wait(0.5s);
    doll->play("sway");
    doll->child("Hand").hold("drop");
    EXPECT_EQ(DisplayObject::changes(), hidden) << "takes begun out of sight";
    doll->setVisible(true);
    const std::uint64_t shownAgain = DisplayObject::changes();
    // Beginning a take on a visible doll counts as a change at once, before any tick.
    doll->child("Hand").play("drop");
    EXPECT_GT(DisplayObject::changes(), shownAgain);
}

TEST_F(Armatures, WhatIsAttachedToABoneMovesWithItInPlaceOfItsPicture) {
    const Mesh::Corner corner{{0, 0}, Colour{1, 0, 0, 1}};
    auto patch =
        std::make_shared<Mesh>(std::vector{Mesh::triangle(corner, {{4, 0}, corner.colour}, {{0, 4}, corner.colour})});
    Stage stage{{100, 100}};
    stage.addChild(doll);
    const std::uint64_t before = DisplayObject::changes();
    doll->attach("Body", patch);
    EXPECT_GT(DisplayObject::changes(), before);
    // An unknown bone name is an error of the caller and throws, rather than being passed over.
    EXPECT_THROW(doll->attach("Foot", patch), std::logic_error);

    doll->play("walk");
    wait(1s);
    DrawList list;
    Painter painter;
    painter.begin(list, {100, 100});
    doll->render(painter, {});
    // The patch where the body has walked to, and the hand's dot beside it.
    ASSERT_EQ(list.quads().size(), 2U);
    // The triangle's second corner lies at 4 within the patch, and the body has walked 60, so it
    // is drawn at 64. The bounds begin at 60, the patch's left edge, since the dot is farther
    // right at 70.
    EXPECT_EQ(list.quads()[0].corners[1].at, (Point{64, 0}));
    EXPECT_EQ(doll->boundsUnder({}).x, 60);
}

// One kind of damage each: XML that breaks off, a part that is not in the list, a bone that is its
// own parent, an armature that does not exist, and a take that shows a bone of an armature without
// bones. They are refused while reading, so no armature is ever built from them.
TEST(Skeletons, RefuseDamage) {
    for (const char* xml : {"<skeleton><armature", R"(<skeleton><armature><bone part="3"/></armature></skeleton>)",
                            R"(<skeleton><armature><bone parent="0"/></armature></skeleton>)",
                            R"(<skeleton><armature><bone armature="lost"/></armature></skeleton>)",
                            R"(<skeleton><armature><take><show bone="0"/></take></armature></skeleton>)"})
        EXPECT_THROW(SkeletonData{xml}, std::runtime_error) << xml;
}

} // namespace
} // namespace engine
