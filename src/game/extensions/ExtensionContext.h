#pragma once

#include "engine/device/Extension.h"

namespace game {

/// The error of constructing one of the maker's extension wrappers twice.
inline constexpr const char* SECOND_WRAPPER =
    "This is a singleton, use getInstance, do not call the constructor directly";

/// The game's hold on one native extension. Where the device has no such extension, every call does nothing and
/// gives its type's empty answer.
class ExtensionContext {
public:
    using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;

    /// Holds none.
    ExtensionContext() = default;
    explicit ExtensionContext(const char* id, StatusHandler onStatus = {});

    [[nodiscard]] bool present() const { return _extension != nullptr; }

    engine::ExtensionValue call(std::string_view name, const engine::Extension::Arguments& arguments = {}) const {
        return _extension ? _extension->call(name, arguments) : engine::ExtensionValue{};
    }

private:
    engine::Extension* _extension = nullptr;
    engine::Scope _listening;
};

/// An optional text argument: an empty one goes as none.
engine::ExtensionValue textOrNone(const std::string& text);

/// Writes a line to the error stream of a debug build. Never give it a call's arguments: some hold the user id.
void trace(std::string_view source, std::string_view line);

} // namespace game
