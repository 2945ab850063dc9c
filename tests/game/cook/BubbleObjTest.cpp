/*
 * Shows lines in a speech bubble on the test stage and reads back the text layout: line count,
 * font size and whether the bubble can still be seen after a hide.
 */
#include "game/cook/BubbleObj.h"

#include "engine/text/TextField.h"
#include "game/cook/meal/CustomerLines.h"
#include "support/ManagerTest.h"

namespace game {
namespace {

struct Bubble : test::ManagerTest {
    Bubble() { bubble.setPosition(240, 400); }

    BubbleObj& bubble = *stage().add<BubbleObj>();

    const engine::TextLayout& say(std::string_view line) {
        // The layout is taken from the last text field the player finds, so the bubble's text has
        // to come last.
        bubble.show(line);
        return player.textFields().back()->layout();
    }
};

TEST_F(Bubble, HidesOnlyOnceItHasPoppedIn) {
    bubble.show("Hello!");
    // A hide 0.1 s in is dropped, not postponed: the text is still there afterwards.
    player.wait(0.1s);
    bubble.hide();
    player.wait(1s);
    bubble.show("");
    EXPECT_TRUE(player.reads("Hello!"));

    bubble.hide();
    player.wait(0.35s);
    EXPECT_FALSE(bubble.visible());
}

TEST_F(Bubble, GivesUpALittleSizeToSaveALine) {
    EXPECT_EQ(say("Let's pick up\n the box.").lines().size(), 2);
    // One written break, yet three lines: the longer part wraps.
    EXPECT_EQ(say("Let's prepare\n the ingredients for cooking.").lines().size(), 3);
    EXPECT_EQ(say("Yum!").style().size, 24);
}

TEST_F(Bubble, HoldsEveryCustomersLineLegibly) {
    using Lines = std::span<const Text>;
    for (const Lines lines : {Lines{CustomerLines::ORDER}, Lines{CustomerLines::WAIT}, Lines{CustomerLines::PRAISE}})
        for (const Text& line : lines)
            for (const std::string_view words : {line.ko, line.en, line.ja})
                EXPECT_GE(say(words).style().size, 15) << words;
}

} // namespace
} // namespace game
