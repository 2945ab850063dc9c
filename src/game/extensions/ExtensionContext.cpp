/*
 * Looks a native extension up by its id and, if it is there and a handler was given, passes its
 * status events to that handler after tracing them.
 */
#include "game/extensions/ExtensionContext.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"

#include <cstdio>

namespace game {

ExtensionContext::ExtensionContext(const char* id, StatusHandler onStatus)
    : _extension(engine::runtime().device().extension(id)) {
    if (!_extension) {
        trace(id, "context is null.");
    } else if (onStatus) {
        _listening.on(_extension->status,
                      [id, onStatus = std::move(onStatus)](const std::string& code, const std::string& level) {
                          trace(id, code + ' ' + level);
                          onStatus(code, level);
                      });
    }
}

engine::ExtensionValue textOrNone(const std::string& text) {
    return text.empty() ? engine::ExtensionValue{} : text;
}

void trace([[maybe_unused]] std::string_view source, [[maybe_unused]] std::string_view line) {
#ifndef NDEBUG
    // A string_view need not end in a null character, which %s relies on, hence the copies.
    std::fprintf(stderr, "[%s] %s\n", std::string{source}.c_str(), std::string{line}.c_str());
#endif
}

} // namespace game
