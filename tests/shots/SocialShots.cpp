/*
 * Shoots the contest, its popups and a visit to the neighbours. The contest test prepares a photo
 * and uploads it before it opens the board, while the other two start from the hub's buttons.
 */
#include "engine/render/Codec.h"
#include "engine/storage/Storage.h"
#include "game/base/Assets.h"
#include "game/base/Shell.h"
#include "game/net/ConnectMgr.h"
#include "support/Shots.h"

TEST_P(Shots, Contest) {
    startAtHub();
    const std::string photo = engine::encodeJpeg(game::Assets::getBitmap("server/dishes/neighbour06"), 90);
    // The file and the upload share the name "FOOD_1.jpg" and the same bytes.
    engine::runtime().storage().write("/sdcard/TAVOLIN/FOOD_1.jpg", photo);
    game::ConnectMgr::getInstance().uploadData("FOOD_1.jpg", photo);
    player.wait(1s);
    player.tap("yesBtn");
    player.wait(1s);
    player.tap("boardBtn");
    waitForScreen();
    for (const std::string order : {"0", "1", "2", "3", "4"}) {
        player.tap("orderMainBtn");
        // The open order menu is shot once, on the first pass, before a choice is tapped.
        if (order == "0")
            shoot("board-orders");
        player.tap("orderBtn" + order);
        player.wait(0.5s);
        shoot("board-" + order);
    }
}

TEST_P(Shots, ContestPopups) {
    startAtHub();
    player.tap("postBtn");
    player.wait(1s);
    shoot("day-winner");
    player.tap("xBtn");
    player.wait(0.5s);

    game::shell().showCustomPopup(game::CustomPopupId::RandVote);
    player.wait(1s);
    shoot("random-vote");
    player.tap("likeBtn");
    player.wait(0.4s);
    shoot("random-vote-revealed");
}

TEST_P(Shots, Visit) {
    startAtHub();
    player.tap("friBtn");
    waitForScreen();
    shoot("visit");
    // Opens a gift box at three neighbours in turn, moving on with "nextBtn" after each shot.
    for (const std::string box : {"1", "2", "3"}) {
        player.tap("evtBox");
        player.wait(3s);
        shoot("gift-box-" + box);
        player.tap("nextBtn");
        waitForScreen();
    }
    // The fourth box is closed again rather than shot, which leaves the visit itself on view for
    // the two likes.
    player.tap("evtBox");
    player.wait(0.5s);
    player.tap("xBtn");
    player.tap("likeBtnS");
    player.wait(0.5s);
    player.tap("likeBtnS");
    player.wait(0.5s);
    shoot("visit-liked");
    player.tap("houseRankBtn");
    player.wait(4s);
    shoot("ranking");
}
