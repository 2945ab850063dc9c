/*
 * Shows one application's page and lets the player mark it as installed. packageOf() turns a store
 * link into a checked package name, the constructor draws the page from it, and the button leaves
 * a mark file that installed() looks for. Both the link and the test go through the same name
 * check, because the name becomes part of a path.
 */
#include "desktop/samples/StorePage.h"

#include "desktop/samples/SampleArt.h"
#include "desktop/system/JellyButton.h"
#include "engine/display/Image.h"
#include "engine/render/Codec.h"
#include "engine/storage/Storage.h"
#include "engine/text/TextField.h"
#include "game/base/AppCodes.h"
#include "game/util/Layout.h"

namespace desktop {

using namespace engine;
using game::Text;

namespace {

constexpr Text TITLE{.ko = "샘플 스토어", .en = "Sample store", .ja = "サンプルストア"};
constexpr Text NOTE{.ko = "샘플 페이지라서\n아무것도 내려받지 않아요.",
                    .en = "This page is a sample:\nnothing is downloaded.",
                    .ja = "サンプルのページです。\n何もダウンロードされません。"};
constexpr Text INSTALL{.ko = "설치", .en = "Install", .ja = "インストール"};
constexpr Text INSTALLED{.ko = "설치됨", .en = "Installed", .ja = "インストール済み"};
constexpr Point BUTTON{240, 606};

/// The name comes from a server, and becomes a file's.
bool isPackageName(std::string_view name) {
    // The letter is taken as an unsigned char because isalnum is undefined for negative values,
    // which bytes outside ASCII can have as plain chars.
    const auto allowed = [](unsigned char letter) {
        return std::isalnum(letter) != 0 || letter == '.' || letter == '_';
    };
    // No slash is allowed and no leading dot, so a name such as "../save" is refused and can't
    // lead out of the folder of marks. The length limit leaves 199 characters as the longest name.
    return !name.empty() && name.size() < 200 && name.front() != '.' && std::all_of(name.begin(), name.end(), allowed);
}

std::string markOf(const std::string& package) {
    return "/sdcard/installed/" + package;
}

} // namespace

StorePage::StorePage(const std::string& package, const std::optional<server::StoreListing>& listing)
    : FullScreen("store", TITLE) {
    constexpr Size ICON{112, 112};
    // With no listing, or an icon that can't be decoded, the page simply has no picture; the rest
    // keeps its place.
    if (const auto icon = listing ? decodePicture(listing->icon) : std::nullopt) {
        auto* picture = add<Image>(Texture::fromBitmap(*icon, "storeIcon"));
        picture->setSize(ICON);
        picture->setPosition(Point{240, 288} - Point{ICON.width / 2, ICON.height / 2});
    }
    const bool korean = game::lang() == game::Lang::Ko;
    // Korean takes the Korean title and every other language the English one. A listing whose
    // title is empty falls back to the package on the next line.
    const std::string name = !listing ? package : korean ? listing->titleKo : listing->titleEn;
    addWords(*this, {240, 464}, {350, 44}, name.empty() ? package : name, 25);
    addWords(*this, {240, 522}, {320, 56}, NOTE.str(), 18);

    auto* done = add<Sprite>();
    game::addCentred(*done, BUTTON - Point{0, 18}, sampleArt().texture("sampleCheck0000"));
    addWords(*done, BUTTON + Point{0, 28}, {300, 30}, INSTALLED.str(), 21);
    auto* button = game::addCentred<JellyButton>(*this, BUTTON, GREEN_JELLY, Size{210, 64}, INSTALL.str());

    // Exactly one of the tick and the button is visible, according to the mark on storage. It runs
    // once for the first display and again after installing.
    const auto refresh = [done, button, package] {
        done->setVisible(installed(package));
        button->setVisible(!done->visible());
    };
    refresh();
    _scope.on(button->triggered, [refresh, package] {
        // The mark must be written before the refresh, which looks for the file. Only its
        // existence is tested, not what it holds.
        runtime().storage().write(markOf(package), "");
        refresh();
    });
}

std::optional<std::string> StorePage::packageOf(std::string_view url) {
    constexpr std::string_view PREFIX = "market://details?id=";
    if (!url.starts_with(PREFIX))
        return std::nullopt;
    url.remove_prefix(PREFIX.size());
    // The name ends at the first "&", or runs to the end if there is none: "a.b&c=d" gives "a.b".
    const std::string package{url.substr(0, url.find('&'))};
    return isPackageName(package) ? std::optional{package} : std::nullopt;
}

// The game itself counts as installed without any mark. For other names the check comes first, so
// an unfit one is never made into a path.
bool StorePage::installed(const std::string& package) {
    return package == game::AppCodes::APP_ID || (isPackageName(package) && runtime().storage().exists(markOf(package)));
}

} // namespace desktop
