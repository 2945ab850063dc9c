/*
 * Feeds raw touches, keys, compositions and interruptions to the host's input and checks what the
 * display objects, the runtime's signals and a text field make of them. Listeners write short
 * records into one list in the order they are called, so a comparison covers both which events
 * came and their sequence. Touches given straight to the input are gathered until a tick, which is
 * why some tests tick between them.
 */
#include "engine/Input.h"
#include "engine/HostPort.h"

#include "engine/display/Quad.h"
#include "engine/text/InputField.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::ElementsAre;

class Inputs : public test::EngineTest {
protected:
    // Records the name, the phase and the rounded x in the object's own layer, for example "stage
    // moved 30".
    void listenTo(const DisplayObject& object, const std::string& name) {
        scope.on(object.touched, [this, name](const Touch& touch) {
            const char* phase = touch.began() ? " began " : touch.moved() ? " moved " : " ended ";
            heard.push_back(name + phase + std::to_string(std::lround(touch.at.x)));
        });
    }

    void note(const Signal<>& signal, const std::string& name) {
        scope.on(signal, [this, name] { heard.push_back(name); });
    }

    Input& input = runtime().host().input();
    std::vector<std::string> heard;
    Scope scope;
};

TEST_F(Inputs, MouseMotionBecomesAtMostOneMoveATickAndStaysOnTheStage) {
    // The move to 5 comes with no finger down and is dropped. 20 and 30 merge into one move, 40
    // and back to 30 cancel out, 900 is held to 479 on the 480 wide stage, and the second lift
    // finds nothing to end.
    listenTo(stage(), "stage");
    input.touch(TouchPhase::Moved, {5, 5});
    input.touch(TouchPhase::Began, {10, 10});
    input.touch(TouchPhase::Moved, {20, 10});
    input.touch(TouchPhase::Moved, {30, 10});
    tick();
    input.touch(TouchPhase::Moved, {40, 10});
    input.touch(TouchPhase::Moved, {30, 10});
    tick();
    input.touch(TouchPhase::Moved, {900, 10});
    input.liftFinger();
    input.liftFinger();
    tick();
    EXPECT_THAT(heard, ElementsAre("stage began 10", "stage moved 30", "stage moved 479", "stage ended 479"));
}

TEST_F(Inputs, ATouchStaysWithTheTopmostLayerThatHadSomethingUnderIt) {
    // The screen is twice the stage's size, and the classic layer counts in screen pixels: 90 is
    // heard there as 180, inside its 200 wide quad, while 110 would be 220 and falls through to
    // the stage. The drag stays with the classic layer even at 600, far outside the quad.
    runtime().host().resizeScreen({960, 1600});
    listenTo(*runtime().system().add<Quad>(Size{50, 800}), "system");
    listenTo(*runtime().classic().add<Quad>(Size{200, 1600}), "classic");
    listenTo(stage(), "stage");

    player.tap({40, 10});
    player.drag({90, 10}, {300, 10}, 0s);
    player.tap({110, 10});
    EXPECT_THAT(heard, ElementsAre("system began 40", "system ended 40", "classic began 180", "classic moved 600",
                                   "classic ended 600", "stage began 110", "stage ended 110"));
}

TEST_F(Inputs, OverlappingInterruptionsDeactivateAndActivateOnce) {
    note(runtime().deactivated, "off");
    note(runtime().activated, "on");
    auto advert = runtime().host().interrupt();
    tick();
    auto minimised = runtime().host().interrupt();
    // The second interruption began before the first ended, so the game stays deactivated until
    // both handles are released.
    advert.reset();
    tick();
    EXPECT_THAT(heard, ElementsAre("off"));
    minimised.reset();
    tick();
    EXPECT_THAT(heard, ElementsAre("off", "on"));
}

TEST_F(Inputs, TheBackKeyClosesAnAlertThenEndsAnEditThenReachesTheGame) {
    auto* field = stage().add<InputField>(runtime().keyboard(), Size{160, 26}, TextStyle{.size = 20}, 12);
    note(field->focusLost, "edit over");
    note(runtime().backPressed, "back");
    field->focus();
    device.showAlert(scope, {});
    // The first press goes to the alert and leaves no record, the second takes the focus from the
    // field, and the third is heard as back.
    for (int press = 0; press < 3; ++press)
        player.pressBack();
    EXPECT_THAT(heard, ElementsAre("edit over", "back"));
}

TEST_F(Inputs, AFieldCountsCharactersAndKeepsUnfinishedOnesWhenTouchedElsewhere) {
    auto* field = stage().add<InputField>(runtime().keyboard(), Size{160, 26}, TextStyle{.size = 20}, 5);
    field->setText("도르바");
    field->focus();
    player.pressKey(EditKey::Left);
    player.pressKey(EditKey::Backspace);
    // Left and Backspace removed the middle character, leaving two. The line break is dropped and
    // three letters fill the field to its limit of 5; the limit counts characters, not UTF-8
    // bytes.
    player.type("a\nbcdef");
    EXPECT_EQ(field->text(), "도abc바");

    player.pressKey(EditKey::Delete);
    input.compose("ㅎ");
    input.compose("한");
    // While a composition is open, Backspace must not delete from the finished text. Tapping the
    // field itself leaves the composition open, so it is still absent from text(); the tap
    // elsewhere commits it and ends the focus.
    player.pressKey(EditKey::Backspace);
    player.tap(*field);
    EXPECT_TRUE(field->focused());
    EXPECT_EQ(field->text(), "도abc");

    player.tap({300, 300});
    player.type("x");
    EXPECT_FALSE(field->focused());
    EXPECT_EQ(field->text(), "도abc한");
}

} // namespace
