/*
 * Checks that a notice picture arriving late is stored but does not appear over the notice that
 * follows it. The scripted server holds each reply until the test sends it, which fixes the order
 * of closing and arriving.
 */
#include "game/ui/PopImgNotice.h"

#include "engine/render/Bitmap.h"
#include "engine/render/Codec.h"
#include "engine/storage/Storage.h"
#include "game/base/AppCodes.h"
#include "support/ManagerTest.h"
#include "support/ScriptedServer.h"

#include <gmock/gmock.h>

namespace game {
namespace {

struct PictureNotices : test::ManagerTest {
    test::ScriptedServer server{engine::runtime().http()};
    std::shared_ptr<PopImgNotice> notices = std::make_shared<PopImgNotice>();

    PictureNotices() {
        awaitsReplies = false;
        // The server's address must be in place before init() asks for the first picture.
        AppCodes::getInstance().gameServer = server.address();
        stage().addChild(notices);
    }
};

TEST_F(PictureNotices, APictureThatComesAfterItsNoticeClosedIsCachedButNotShownOverTheNext) {
    notices->initData({.fileName = "first.png"});
    notices->initData({.fileName = "second.png"});
    notices->init();
    auto first = server.next();
    EXPECT_THAT(first.line, testing::HasSubstr("/upload/notice/first.png"));
    player.tap("xBtn");

    first.reply(engine::encodePng(engine::Bitmap{200, 300}));
    // Waiting for the stored file proves that the late picture has been handled; without it the
    // next check could pass too early.
    player.waitUntil([] { return engine::runtime().storage().exists("com.zarn.notice.first.png"); }, 2s);
    EXPECT_FALSE(player.sees("poster")) << "the second notice waits for its own picture";

    server.next().reply(engine::encodePng(engine::Bitmap{100, 100}));
    player.waitUntil([this] { return player.sees("poster"); }, 2s);
    // The two pictures differ in size, so 100 by 100 can only be the second one.
    EXPECT_EQ(player.findAll("poster").at(0)->size(), (engine::Size{100, 100}));
}

} // namespace
} // namespace game
