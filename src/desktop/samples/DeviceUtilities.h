#pragma once

#include "engine/device/Extension.h"

namespace desktop {

/// The native side of the maker's device-utility extension. There is no gallery to scan for, and there are no
/// contacts: those calls answer nothing.
class DeviceUtilities : public engine::Extension {
public:
    engine::ExtensionValue call(std::string_view name, const Arguments& arguments) override;
};

} // namespace desktop
