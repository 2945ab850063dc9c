/*
 * Drives the bridges to the phone's extensions through fakes, and the text scrambler by itself.
 * Status codes are posted to the fakes and reach the bridges' listeners as events after a tick,
 * while questions are answered at once from a table of prepared answers.
 */
#include "desktop/samples/StandIns.h"
#include "game/adzarn/AdZarnBridge.h"
#include "game/extensions/ContactMgr.h"
#include "game/extensions/TnkBridge.h"
#include "game/util/EncDec.h"
#include "support/ManagerTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using Extensions = test::ManagerTest;

TEST_F(Extensions, KnownStatusCodesBecomeEventsAndOthersAreDropped) {
    std::vector<AdEvent> ads;
    std::vector<TnkBridgeEvent> offers;
    scope.on(AdZarnBridge::getInstance().happened, [&](const AdEvent& event) { ads.push_back(event); });
    scope.on(TnkBridge::getInstance().happened, [&](const TnkBridgeEvent& event) { offers.push_back(event); });
    // Both extensions get all five codes, ten posts in all. Each bridge must pick out only its own
    // codes, which leaves two events for the ads and one for the offers.
    for (const char* code : {"INTERSTITIAL_CACHE_FAIL", "INTERSTITIAL_CLOSED", "tnkOnClose", "queryPoint", "NONSENSE"})
        for (const char* id : {extensionId::ADS, extensionId::TNK})
            device.fakeExtension(id).postStatus(code, "why");
    tick();

    ASSERT_EQ(ads.size(), 2);
    EXPECT_EQ(ads[0].type, AdEvent::Type::InterstitialCacheFail);
    EXPECT_EQ(ads[0].data, "why");
    // The text "why" was posted with this code too, but a closed interstitial carries no data.
    EXPECT_EQ(ads[1].data, std::nullopt);
    ASSERT_EQ(offers.size(), 1);
    EXPECT_EQ(offers[0].type, TnkBridgeEvent::Type::FullOnClose);
    EXPECT_EQ(offers[0].data, "why");
}

TEST_F(Extensions, AWrongAnswerOrAMissingExtensionReadsAsEmpty) {
    auto& answers = device.fakeExtension(extensionId::CONTACT).answers;
    // Both answers are texts, which these two questions do not accept, so they read as 0 and
    // false.
    answers["GetDp"] = std::string{"320"};
    answers["isInstalledApp"] = std::string{"TRUE"};
    EXPECT_EQ(ContactMgr::getInstance().getDp(), 0);
    EXPECT_FALSE(ContactMgr::getInstance().isInstalledApp("com.zarn.bakery"));

    // The desktop has nothing under the probe's id.
    device.standIns = std::make_shared<desktop::StandIns>(nullptr);
    EXPECT_FALSE(ContactMgr::isSupported());
}

TEST(Scrambler, UsesUpTheKeyOnEveryCharacterAndStartsItOver) {
    // The key repeats after 27 characters, so 60 equal letters hold two whole rounds to compare.
    const std::string plain(60, 'a');
    const std::string scrambled = EncDec::encrypt0(plain);
    EXPECT_NE(scrambled, plain);
    EXPECT_EQ(scrambled.substr(0, 27), scrambled.substr(27, 27));
    // A dash stays as it is but still uses up a place in the key: the second 'a' comes out like
    // the third letter of the long text, not like the second.
    EXPECT_EQ(EncDec::encrypt0("a-a"), (std::string{scrambled[0], '-', scrambled[2]}));
    EXPECT_EQ(EncDec::decrypt0(EncDec::encrypt0("none_0Zz9-é")), "none_0Zz9-é");
}

} // namespace
} // namespace game
