/*
 * Sends touches to a stage without a host and checks which object is hit, who hears it and how
 * transforms move the hit area. A full-size quad lies below a group at (100, 100) that holds a 100
 * by 50 prop, so a miss on the prop lands on the quad.
 */
#include "engine/core/Scope.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using enum TouchPhase;

struct Touches : testing::Test {
    Stage stage{{480, 800}};
    Quad* below = stage.add<Quad>(Size{480, 800});
    Sprite* group = stage.add<Sprite>();
    Quad* prop = group->add<Quad>(Size{100, 50});
    Scope scope;
    std::string log;

    Touches() { group->setPosition(100, 100); }

    void listen(const DisplayObject& object, char mark) {
        scope.on(object.touched, [this, mark](const Touch&) { log += mark; });
    }
};

TEST_F(Touches, BubbleAndStayWithAHiddenOrMovedTarget) {
    listen(stage, 's');
    listen(*below, 'b');
    listen(*group, 'g');
    listen(*prop, 'p');
    Point moved;
    scope.on(prop->touched, [&](const Touch& touch) { moved += touch.movement(); });

    stage.dispatchTouch(Began, {110, 110});
    prop->setVisible(false);
    stage.dispatchTouch(Moved, {400, 700});
    stage.dispatchTouch(Ended, {400, 700});
    stage.dispatchTouch(Moved, {110, 110});
    // Three touches each climb from prop to group to stage; the quad is a sibling and hears none.
    // The last move comes after the finger was lifted and is dropped.
    EXPECT_EQ(log, "pgspgspgs");
    EXPECT_EQ(moved, (Point{290, 590}));
}

TEST_F(Touches, AListenerMayDestroyTheTargetAndTheStageHearsTheRest) {
    // Removing the group destroys the prop in the middle of the dispatch. The group's listener is
    // skipped, while the stage hears this touch and its end.
    scope.on(prop->touched, [this](const Touch&) { group->removeFromParent(); });
    listen(*group, 'g');
    listen(stage, 's');
    stage.dispatchTouch(Began, {110, 110});
    stage.dispatchTouch(Ended, {110, 110});
    EXPECT_EQ(log, "ss");
}

TEST_F(Touches, FingersAndDropsSeeDifferentThings) {
    // This is (90, 10) inside the group: on the prop, but outside the 50 by 50 clip.
    const Point on{190, 110};
    prop->setAlpha(0);
    EXPECT_EQ(stage.targetAt(on), prop);

    group->setClipRect(Rect{0, 0, 50, 50});
    EXPECT_EQ(stage.targetAt(on), below);
    group->setClipRect(std::nullopt);

    prop->setVisible(false);
    group->setTouchable(false);
    EXPECT_EQ(stage.targetAt(on), below);
    // Unlike targetAt, covers ignores that the prop is hidden and the group untouchable.
    EXPECT_TRUE(group->covers(on));
    EXPECT_FALSE(group->covers({210, 110}));
}

TEST_F(Touches, FollowPivotMirroringAndRotation) {
    prop->setPivot({0, 25});
    prop->setScaleX(-2);
    prop->setRotation(radians(90));
    // Mirrored, doubled and turned, the prop spans x from 75 to 125 and y from -100 to 100 on the
    // stage.
    EXPECT_NEAR(prop->stageBounds().y, -100, 0.01);
    EXPECT_NEAR(prop->width(), 50, 0.01);
    EXPECT_EQ(stage.targetAt({100, 10}), prop);
    EXPECT_EQ(stage.targetAt({100, 110}), below);
}

} // namespace
} // namespace engine
