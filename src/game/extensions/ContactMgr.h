#pragma once

#include "game/base/Single.h"
#include "game/extensions/ExtensionContext.h"
#include "game/extensions/ExtensionIds.h"

#include <optional>

namespace game {

/// The game's side of the maker's device-utility extension: toasts, sharing, the gallery, other applications and
/// the size of the screen.
class ContactMgr : public Single<ContactMgr> {
public:
    static constexpr const char* SECOND_INSTANCE = SECOND_WRAPPER;
    static constexpr const char* VERSION = "1.1";
    /// Only asked whether the native side is there.
    static constexpr const char* EXTENSION_ID = "com.zarn.extensions.ContactMgr";

    /// Asks the native side once in a run.
    static bool isSupported();

    /// The screen's height and width in density-independent pixels.
    [[nodiscard]] int getDp() const { return _context.call("GetDp").as<int>(); }
    [[nodiscard]] int getWDp() const { return _context.call("GetWDp").as<int>(); }

    void toastMsg(const std::string& msg) const { _context.call("ToastMsg", {msg}); }
    /// Makes a written picture appear in the gallery.
    void mediaScan(const std::string& file) const { _context.call("MediaScan", {file}); }
    /// `popName` is the title of the share sheet.
    void shareImage(const std::string& file, const std::string& popName, const std::string& subject = {},
                    const std::string& content = {}) const {
        _context.call("ShareImage", {file, popName, subject, content});
    }
    void shareTxt(const std::string& popName, const std::string& subject, const std::string& content) const {
        _context.call("ShareTxt", {popName, subject, content});
    }

    [[nodiscard]] bool isInstalledApp(const std::string& package) const {
        return _context.call("isInstalledApp", {package}).as<bool>();
    }
    [[nodiscard]] bool isRunningApp(const std::string& package) const {
        return _context.call("isRunningApp", {package}).as<bool>();
    }
    [[nodiscard]] bool startApp(const std::string& package) const {
        return _context.call("startApp", {package}).as<bool>();
    }

    [[nodiscard]] std::vector<std::string> getContactsSimple() const {
        return _context.call("getContactsSimple").as<std::vector<std::string>>();
    }
    [[nodiscard]] std::string getMyPhoneNumber() const { return _context.call("getMyPhoneNumber").as<std::string>(); }
    [[nodiscard]] std::string getDeviceId() const { return _context.call("getDeviceId").as<std::string>(); }

    void dispose() { _context = {}; }

private:
    ExtensionContext _context{extensionId::CONTACT};
    std::optional<bool> _supported;
};

} // namespace game
