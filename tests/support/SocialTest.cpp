#include "support/SocialTest.h"

#include "game/manager/DataMgr.h"
#include "game/net/ConnectMgr.h"

#include <filesystem>

namespace test {

void SocialTest::playAs(const std::string& name) {
    const std::filesystem::path shelf = _otherPhones.path();
    std::filesystem::rename(dataDir.path(), shelf / device.id);
    device.id = name;
    std::filesystem::create_directories(shelf / name);
    std::filesystem::rename(shelf / name, dataDir.path());

    startAtHub();
    game::DataMgr::getInstance().setNick(name);
    game::DataMgr::getInstance().saveLocal();
    game::ConnectMgr::getInstance().saveLvData();
    player.wait(0.5s);
}

void SocialTest::answer(const std::string& button) {
    player.waitFor(button);
    player.wait(0.5s);
    player.tap(button);
    player.wait(0.6s);
}

} // namespace test
