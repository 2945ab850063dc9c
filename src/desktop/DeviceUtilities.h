#pragma once

#include "engine/device/Extension.h"

namespace desktop {

/// The native side of the maker's device-utility extension.
class DeviceUtilities : public engine::Extension {
public:
    static constexpr const char* ID = "com.zarn.ContactMgr";

    engine::ExtensionValue call(std::string_view name, const Arguments& arguments) override;
};

} // namespace desktop
