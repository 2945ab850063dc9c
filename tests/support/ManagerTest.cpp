/*
 * Starts a run of the managers on fake screens: startRun renews the singles, the engine and the
 * screens, and fills in the app's settings before it calls the managers' init.
 */
#include "support/ManagerTest.h"

#include "engine/net/Http.h"
#include "game/base/AppCodes.h"
#include "game/extensions/ExtensionIds.h"
#include "game/manager/DataMgr.h"

namespace test {

void ManagerTest::startRun(const std::string& userId, const std::string& serverAddress) {
    // This ends the former singles while the engine they ran on still stands.
    singles.emplace();
    restartEngine();
    screens.emplace();

    auto& app = game::AppCodes::getInstance();
    app.DEVICE_ID = userId;
    app.AD_ID = "ad";
    app.country = "US";
    app.GAME_VERSION = 1.13;
    app.gameServer = app.uploadServer = serverAddress;
    game::DataMgr::getInstance().init();
    game::BoardMgr::getInstance().init(*screens);
    game::HeartMgr::getInstance().init(*screens);
}

void ManagerTest::settle() {
    // A reply may send another request, so busy is asked anew after each tick.
    while (engine::runtime().http().busy())
        tick();
}

std::vector<std::string> ManagerTest::toasts() {
    std::vector<std::string> texts;
    for (const auto& arguments : device.fakeExtension(game::extensionId::CONTACT).callsOf("ToastMsg"))
        texts.push_back(arguments.at(0).as<std::string>());
    return texts;
}

} // namespace test
