/*
 * Checks the shared message dialog: its queue, what its answers do, and how its texts fit. In
 * these cases init shows a message at once in place of the current one, while reinit waits its
 * turn behind an open message. Closing a message opens the next in the queue. Effects are read
 * from recorded URLs, popups and thrown rewards, and from the gold in DataMgr.
 */
#include "game/ui/PopMsg.h"

#include "engine/text/TextField.h"
#include "game/base/AppCodes.h"
#include "game/manager/DataMgr.h"
#include "game/manager/FoodMgr.h"
#include "support/ManagerTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using enum PopMsgType;
using testing::ElementsAre;
using testing::IsEmpty;

Message notice(std::string text, std::string action = {}) {
    return {.type = Notice, .text = std::move(text), .action = std::move(action)};
}

struct Dialog : test::ManagerTest {
    Dialog() { stage().addChild(PopMsg::share()); }

    static PopMsg& dialog() { return PopMsg::getInstance(); }
    static DataMgr& data() { return DataMgr::getInstance(); }

    void answer(const char* button) {
        // The dialog gets 0.4 seconds to open before the button is tapped.
        player.wait(0.4s);
        player.tap(button);
    }
};

TEST_F(Dialog, QueuedMessagesOpenOnePerCloseAndOutlastAReplacement) {
    // The carriage return in the third text must be dropped, so it is shown as "third".
    for (const char* text : {"first", "second", "thi\rrd"})
        dialog().reinit(notice(text));
    // This replaces "first", which is therefore missing below, but leaves "second" and "third"
    // queued.
    dialog().init(notice("urgent"));
    dialog().reinit(notice("last"));
    for (const char* text : {"urgent", "second", "third", "last"}) {
        EXPECT_THAT(player.texts(), ElementsAre(text));
        answer("okBtn");
    }
    EXPECT_FALSE(dialog().visible());
    EXPECT_THAT(device.openedUrls, IsEmpty());
}

TEST_F(Dialog, AnAnswerRunsItsOwnNoticesActionThoughTheNextHasOpened) {
    // The first three notices are accepted and the fourth is refused, so its address must not be
    // opened. The second notice adds neither a URL nor a popup to the recorded lists.
    for (const char* action : {"https://example.com/a", "tapjoy", "shop", "https://example.com/b"})
        dialog().reinit(notice("news", action));
    for (const char* button : {"yesBtn", "yesBtn", "yesBtn", "noBtn"})
        answer(button);
    EXPECT_THAT(device.openedUrls, ElementsAre("https://example.com/a"));
    EXPECT_THAT(screens->popups, ElementsAre(CustomPopupId::Shop));
}

TEST_F(Dialog, APriceIsPaidBeforeTheItemIsHandedOverAndTooLittleGoldLeadsToTheShop) {
    // The offers all carry the number 500, but the two UnlockDeco types cost 800 regardless of it.
    const struct {
        PopMsgType type;
        const char* button;
        int price;
    } cases[] = {{UnlockDecoGold, "yesBtn", 800},
                 {UnlockDecoGoldAd, "yesBtn2", 800},
                 {DorvaDeco, "yesBtn", 500},
                 {DorvaDecoAd, "yesBtn2", 500}};
    for (const auto& [type, button, price] : cases) {
        std::vector<int> goldAtHandOver;
        // The callback notes the gold left at the moment of handing over: 0 means the price was
        // already taken. It captures a local by reference, so both offers must be answered within
        // this round.
        const Message offer{.type = type, .number = 500, .onYes = [&] { goldAtHandOver.push_back(data().getGold()); }};
        screens->popups.clear();

        // One gold short: the first offer leads to the shop and must not take anything.
        data().incGold(price - 1);
        dialog().init(offer);
        // The second copy waits in the queue and opens once the shop answer has closed the first.
        dialog().reinit(offer);
        answer(button);
        EXPECT_TRUE(player.reads("Not enough golds."));
        answer("yesBtn");
        EXPECT_THAT(screens->popups, ElementsAre(CustomPopupId::Shop));

        // The balance now equals the price exactly, which must be enough, and paying brings it
        // back to 0 for the next case.
        data().incGold(1);
        answer(button);
        EXPECT_THAT(goldAtHandOver, ElementsAre(0));
        EXPECT_FALSE(dialog().visible());
    }
}

TEST_F(Dialog, VisitorsEarnABonusOnlyForDishesThatWereThere) {
    data().setBonusExp(3);
    data().cacheUpHeartGoldAd({}, {.newLikes = 2, .washes = 4});
    // The gold is 50 plus 100 for each dish used, and each also brings 5 hearts. With six dishes
    // and two left, four were used: 50 + 4 * 100 = 450 gold and 4 * 5 = 20 hearts.
    const struct { int dishes, left, gold, hearts; } cases[] = {{0, 0, 50, 0}, {1, 0, 150, 5}, {6, 2, 450, 20}};
    for (const auto& [dishes, left, gold, hearts] : cases) {
        // The counters add up, so they are cleared for each case.
        screens->goldThrown = screens->heartsThrown = 0;
        FoodMgr::getInstance().parseSaveObj(FoodSave{.dishNum = dishes});
        dialog().reinit({BonusGold});
        dialog().reinit({DayKingReward});
        EXPECT_EQ(FoodMgr::getInstance().getDishNum(), left);
        EXPECT_TRUE(player.reads("Obtained " + std::to_string(gold) + " bonus golds"));
        answer("okBtn");
        EXPECT_EQ(screens->goldThrown, gold);
        EXPECT_EQ(screens->heartsThrown, hearts);

        // The queued reward is open now with its decorations, so the next check shows that a plain
        // message removes them.
        EXPECT_TRUE(player.sees("lightBgEff"));
        dialog().init({SelectNoData});
        EXPECT_FALSE(player.sees("lightBgEff") || player.sees("msgPopAdd") || player.sees("numObjYM"));
        answer("okBtn");
    }
}

TEST_F(Dialog, ThreeAnswersLeaveTheMessageUp) {
    dialog().init({VerErr});
    answer("okBtn");
    // The second tap works only because the first one left the message open, and it opens the
    // store again.
    answer("okBtn");
    EXPECT_THAT(device.openedUrls, testing::AllOf(testing::SizeIs(2), testing::Each(testing::StartsWith("market://"))));

    dialog().init({NetworkErrExit});
    answer("okBtn");
    EXPECT_TRUE(device.quitAsked && dialog().visible());

    dialog().init({ReadyVideo});
    answer("yesBtn");
    EXPECT_TRUE(dialog().visible());
    answer("noBtn");
    EXPECT_FALSE(dialog().visible());
}

TEST_F(Dialog, EveryMessageFitsItsFrameLegiblyInEveryLanguage) {
    for (const Lang language : {Lang::Ko, Lang::En, Lang::Ja}) {
        // Each language gets a fresh run, so the language, the dialog on the stage and the bonus
        // have to be set again.
        startRun();
        AppCodes::getInstance().LANG = language;
        stage().addChild(PopMsg::share());
        data().setBonusExp(999);
        // The types are walked by number up to AdRewardFail; one added after it would not be
        // covered.
        for (int type = 0; type <= static_cast<int>(AdRewardFail); ++type) {
            dialog().init({.type = static_cast<PopMsgType>(type), .number = 12000, .text = "news"});
            player.wait(0.4s);
            const engine::TextField& field = *player.textFields().at(0);
            SCOPED_TRACE(field.text());
            // A leftover pair of braces would mean that a number was not filled into the text.
            EXPECT_EQ(field.text().find("{}"), std::string::npos);
            EXPECT_GE(field.layout().style().size, 13);
            EXPECT_LE(field.textBounds().width, field.localBounds().width);
            // The bounds take in the blank gap of the last line.
            EXPECT_LE(field.textBounds().height - field.layout().style().size / 4, field.localBounds().height);
        }
    }
}

} // namespace
} // namespace game
