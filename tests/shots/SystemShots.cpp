/*
 * Shoots what the player sees when the system speaks up: alerts, toasts, and troubles with the
 * save, the data folder or the server's records. Most tests prepare the trouble on disk before
 * start(), because the game or server meets it while starting. Where a complaint on stderr is
 * expected, it is captured and checked, so a passing run stays quiet.
 */
#include "desktop/BuiltInServer.h"
#include "desktop/DataFolder.h"
#include "desktop/StartFailure.h"
#include "desktop/system/AlertDialog.h"
#include "desktop/system/Toast.h"
#include "engine/storage/Storage.h"
#include "game/base/Text.h"
#include "game/manager/DataMgr.h"
#include "game/manager/SaveMgr.h"
#include "support/Damage.h"
#include "support/Shots.h"

#include <cerrno>
#include <filesystem>

TEST_P(Shots, AlertAndToast) {
    start();
    player.wait(3s);
    desktop::Modal::open<desktop::AlertDialog>(engine::Alert{
        .title = game::Text{"도르바의 키친", "Dorva's Kitchen", "ドルヴァのキッチン"}.str(),
        .message = game::Text{"게임이 마음에 드시나요? 별점을 남겨 주시면 큰 힘이 됩니다.",
                              "Are you enjoying the game? A rating would help us a great deal.",
                              "ゲームは気に入りましたか？評価していただけると、とても励みになります。"}
                       .str(),
        .choices = {{game::Text{"나중에", "Later", "あとで"}.str()},
                    {game::Text{"확인", "OK", "はい"}.str(), {}, true}},
    });
    // Shown while the alert is still open, so a single shot holds both.
    desktop::Toast::show(game::Text{"사진을 저장했습니다.", "The photo has been saved.", "写真を保存しました。"}.str());
    player.wait(1s);
    shoot("system-alert");
}

TEST_P(Shots, PhotoSaved) {
    useStandIns();
    start();
    player.wait(3s);
    (void)game::SaveMgr::saveFileImage(engine::runtime().captureStage({0, 0, 480, 800}), game::SaveMgr::DISH_PHOTO);
    player.wait(0.5s);
    shoot("photo-saved");
}

TEST_P(Shots, SaveThatCannotBeReadOrWritten) {
    namespace fs = std::filesystem;
    const fs::path save = engine::runtime().storage().hostPath("com.zarn.velmo.data2");
    // Done before start(), so the game finds the file unreadable when it loads.
    test::makeUnreadable(save);
    useStandIns();
    start();
    player.waitFor("bgPattern");
    player.wait(0.5s);
    shoot("save-unreadable");

    // Clears the unreadable file away, so the restart begins without a save and the second half
    // tests writing alone.
    fs::remove(save);
    restart();
    player.wait(4s);
    // A save cannot take the place of a folder.
    fs::remove(save);
    // Creates the save's own path as a folder, and the entry within keeps that folder from being
    // empty, so a plain remove can't clear it either.
    fs::create_directories(save / "inside");
    // The refusal that the game reports is this shot's very point, and no fault of the run.
    testing::internal::CaptureStderr();
    game::DataMgr::getInstance().saveLocal();
    player.wait(0.5s);
    // Collecting the text also ends the capture, so it has to come after the save and the wait.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Cannot write"), std::string::npos);
    shoot("save-unwritable");
}

TEST_P(Shots, StartRefused) {
    const std::string folder = "/home/player/.local/share/dorvas-kitchen";
    // The failure is made up and handed straight to the window: the path is only text to display,
    // and no folder is touched.
    desktop::openStartFailure(desktop::DataFolder::Unwritable{folder, EACCES});
    player.wait(1s);
    shoot("start-failure");
    // The first window is closed before the second opens, so the second shot shows one failure
    // alone.
    desktop::Modal::topmost()->close();
    player.wait(0.5s);
    desktop::openStartFailure(desktop::DataFolder::InUse{folder});
    player.wait(1s);
    shoot("second-start");
}

TEST_P(Shots, ServerRecordsThatStartOver) {
    // Declared before the server, so it is destroyed after it and the folder outlives its user.
    const test::TempDir folder;
    folder.write("server.db", "no database");
    // The damage is this shot's very point, and what the server says of it no news in a run that passes.
    testing::internal::CaptureStderr();
    // The server reads the damaged records while it is being built, which is why the capture
    // surrounds just this line.
    desktop::BuiltInServer server{{.dataDir = folder.path(), .assetDir = assetDir()}};
    EXPECT_NE(testing::internal::GetCapturedStderr().find("is damaged"), std::string::npos);
    // Set before start(), so the game talks to this server and not to another.
    serverAddress = server.get()->address();
    useStandIns();
    start();
    // Comes after start(), when there is a running game to show the message in.
    server.tellPlayer();
    player.wait(1s);
    shoot("server-records-started-over");
}

TEST_P(Shots, DamagedSaveThatStartsOver) {
    // Two bytes stand where the save belongs, written before start() so that loading runs into
    // them.
    engine::runtime().storage().write("com.zarn.velmo.data2", "\x0A\x0B");
    useStandIns();
    start();
    player.waitFor("bgPattern");
    player.wait(0.5s);
    shoot("save-started-over");
}
