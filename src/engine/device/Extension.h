#pragma once

#include "engine/core/Scope.h"

#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// An argument or an answer of an extension call. Read as a type that it is not, it gives that type's empty value.
struct ExtensionValue : std::variant<std::monostate, bool, int, std::string, std::vector<std::string>> {
    using variant::variant;

    template <typename T>
    [[nodiscard]] T as() const {
        const T* value = std::get_if<T>(this);
        return value ? *value : T{};
    }
};

/// Native code that the game reaches by named calls, and that speaks back in status events.
class Extension {
public:
    using Arguments = std::vector<ExtensionValue>;

    Extension() = default;
    Extension(const Extension&) = delete;
    Extension& operator=(const Extension&) = delete;
    virtual ~Extension() = default;

    /// A code and a level text, heard in a tick's arrivals phase.
    Signal<const std::string&, const std::string&> status;

    /// A name that the extension does not know does nothing and answers nothing.
    virtual ExtensionValue call(std::string_view name, const Arguments& arguments) = 0;

    /// For the native side. The event never reaches the game from inside one of its own calls.
    void postStatus(std::string code, std::string level = {});

private:
    void deliver();

    std::vector<std::pair<std::string, std::string>> _posted;
    Scope _delivery;
};

} // namespace engine
