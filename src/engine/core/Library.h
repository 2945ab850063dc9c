#pragma once

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

/// A shared library that is opened where it is first needed rather than linked, so that all it brings along is not
/// loaded before the first frame. It stays open for the rest of the run. A library or a function that cannot be had
/// throws, saying what could not start.
class Library {
public:
    Library(const char* file, std::string purpose)
        : _purpose(std::move(purpose)), _handle(dlopen(file, RTLD_NOW | RTLD_LOCAL)) {
        if (!_handle)
            fail(dlerror());
    }

    template <typename Function>
    void find(Function*& function, const char* name) const {
        function = reinterpret_cast<Function*>(dlsym(_handle, name));
        if (!function)
            fail(std::string{name} + " is missing");
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw std::runtime_error{"cannot start " + _purpose + ": " + why};
    }

    std::string _purpose;
    void* _handle;
};

} // namespace engine
