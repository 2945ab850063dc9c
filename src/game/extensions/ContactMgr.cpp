/*
 * Asks through a short-lived context of its own, not `_context`, and keeps the answer in the
 * single instance.
 */
#include "game/extensions/ContactMgr.h"

namespace game {

bool ContactMgr::isSupported() {
    auto& supported = getInstance()._supported;
    if (!supported) {
        const auto answer = ExtensionContext{EXTENSION_ID}.call("contactEditorIsSupported");
        // The answer counts as yes in any of three forms: true, a number other than 0, or a text
        // that is not empty.
        supported = answer.as<bool>() || answer.as<int>() != 0 || !answer.as<std::string>().empty();
    }
    return *supported;
}

} // namespace game
