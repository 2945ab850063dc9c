/*
 * Routes the game's requests to the sample that answers them: extensions by id, store links to a
 * store page, and the back key to the modal on top. The samples are members, so the pointers
 * handed out last no longer than this object. The built-in server, if there is one, holds the
 * offerwalls' rewards and supplies store listings.
 */
#include "desktop/samples/StandIns.h"

#include "desktop/samples/StorePage.h"
#include "game/extensions/ExtensionIds.h"
#include "server/Server.h"

#include <map>

namespace desktop {

namespace {

// The server is kept as a plain pointer, so it must outlive the offerwalls. With none, the empty
// function tells the offerwall that there is nobody to pay through.
HoldReward heldBy(server::Server* server) {
    if (!server)
        return {};
    return
        [server](const std::string& userId, OfferReward reward) { server->hold(userId, reward.gold, reward.hearts); };
}

} // namespace

StandIns::StandIns(server::Server* builtIn)
    : _builtIn(builtIn), _tnk({.gold = 500}, heldBy(builtIn)), _adpop({.hearts = 20}, heldBy(builtIn)),
      _nas({.gold = 300}, heldBy(builtIn)) {}

// An id that isn't in the table gives null.
engine::Extension* StandIns::extension(std::string_view id) {
    using namespace game::extensionId;
    // The analytics service does nothing but pass the user id to the offerwall of the same firm.
    const std::map<std::string_view, engine::Extension*> byId{
        {ADS, &_ads},         {VIDEO_NETWORK, &_videoNetwork}, {TNK, &_tnk}, {ADPOP, &_adpop}, {NAS, &_nas},
        {ANALYTICS, &_adpop}, {CONTACT, &_utilities},
    };
    const auto found = byId.find(id);
    return found == byId.end() ? nullptr : found->second;
}

bool StandIns::openStore(std::string_view url) {
    const auto package = StorePage::packageOf(url);
    if (package)
        Modal::open<StorePage>(*package, _builtIn ? _builtIn->listing(*package) : std::nullopt);
    return package.has_value();
}

// Only the topmost modal gets the key, so stacked ones close one press at a time.
bool StandIns::takeBackKey() {
    Modal* modal = Modal::topmost();
    if (modal)
        modal->onBackKey();
    return modal != nullptr;
}

} // namespace desktop
