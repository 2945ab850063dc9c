/*
 * Answers "GetDp" with the stage's height and shows the first argument of "ToastMsg" as a toast;
 * other names do nothing.
 */
#include "desktop/DeviceUtilities.h"

#include "desktop/system/Toast.h"
#include "engine/Runtime.h"

namespace desktop {

engine::ExtensionValue DeviceUtilities::call(std::string_view name, const Arguments& arguments) {
    if (name == "GetDp")
        return static_cast<int>(engine::STAGE_SIZE.height);
    if (name == "ToastMsg" && !arguments.empty())
        Toast::show(arguments.front().as<std::string>());
    return {};
}

} // namespace desktop
