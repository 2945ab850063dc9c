/*
 * Passes the extension's statuses on as AdEvent values through happened, and opens and closes the
 * connection to it.
 */
#include "game/adzarn/AdZarnBridge.h"

#include "game/extensions/ExtensionIds.h"

namespace game {

AdZarnBridge::AdZarnBridge()
    : _context(extensionId::ADS, [this](const std::string& code, const std::string& level) {
          if (const auto event = AdEvent::fromStatus(code, level))
              happened.emit(*event);
      }) {}

void AdZarnBridge::init(const std::string& appId) const {
    if (_context.present())
        _context.call("init", {appId});
    else
        happened.emit({AdEvent::Type::InitFail, "The extension was not properly added to the project."});
}

void AdZarnBridge::dispose() {
    // The call goes first because it needs the context that the next line replaces.
    _context.call("dispose");
    _context = {};
}

} // namespace game
