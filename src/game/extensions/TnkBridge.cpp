/*
 * Turns the status codes of the native offerwall extension into typed events. The context passes
 * each status to onStatus, which looks the code up and emits `happened` with the level as its
 * data.
 */
#include "game/extensions/TnkBridge.h"

#include "game/extensions/ExtensionIds.h"

#include <map>

namespace game {

// The handler holds `this`, so the object must stay where it was built for as long as the context
// listens.
TnkBridge::TnkBridge()
    : _context(extensionId::TNK, [this](const std::string& code, const std::string& level) { onStatus(code, level); }) {
}

void TnkBridge::TestShow() const {
    trace(extensionId::TNK, "test_show!");
    _context.call("test_show");
}

void TnkBridge::onStatus(const std::string& code, const std::string& level) const {
    using enum TnkBridgeEvent::Type;
    static const std::map<std::string_view, TnkBridgeEvent::Type> CODES{
        {"tnkFailNoAd", FailNoAd},         {"tnkFailNoImage", FailNoImage}, {"tnkFailTimeout", FailTimeout},
        {"tnkFailCanceled", FailCanceled}, {"tnkFailSystem", FailSystem},   {"tnkOnClose", FullOnClose},
        {"tnkFullOnLoad", FullOnLoad},     {"tnkVideoOnLoad", VideoOnLoad}, {"tnkVideoCompleted", VideoCompleted},
        {"tnkVideoOnClose", VideoOnClose},
    };
    // A code that is not in the table is dropped without an event. "tnkOnClose" with level "1"
    // gives FullOnClose with data "1".
    if (const auto known = CODES.find(code); known != CODES.end())
        happened.emit({known->second, level});
}

} // namespace game
