#pragma once

#include "engine/device/Extension.h"

namespace desktop {

/// The native side of the second network of rewarded videos, which always has its sample ready.
class SampleVideoNetwork : public engine::Extension {
public:
    engine::ExtensionValue call(std::string_view name, const Arguments& arguments) override;
};

} // namespace desktop
