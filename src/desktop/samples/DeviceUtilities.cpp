/*
 * Answers the extension's calls by name: sizes and installed applications with a value, toasts and
 * sharing by showing something.
 */
#include "desktop/samples/DeviceUtilities.h"

#include "desktop/samples/ShareSheet.h"
#include "desktop/samples/StorePage.h"
#include "desktop/system/Toast.h"

namespace desktop {

engine::ExtensionValue DeviceUtilities::call(std::string_view name, const Arguments& arguments) {
    // An argument that was not passed reads as empty text.
    const auto text = [&arguments](std::size_t index) {
        return index < arguments.size() ? arguments[index].as<std::string>() : "";
    };
    if (name == "GetDp")
        return static_cast<int>(engine::STAGE_SIZE.height);
    if (name == "GetWDp")
        return static_cast<int>(engine::STAGE_SIZE.width);
    if (name == "isInstalledApp")
        return StorePage::installed(text(0));
    if (name == "ToastMsg")
        Toast::show(text(0));
    else if (name == "ShareImage")
        Modal::open<ShareSheet>(text(1), text(0));
    // Names not listed above end here too, with an empty value and no error.
    return {};
}

} // namespace desktop
