/*
 * Builds picture addresses by joining a server from AppCodes, a fixed folder and the encoded name;
 * houseAd takes its base from the caller instead.
 */
#include "game/net/Addresses.h"

#include "engine/net/Url.h"
#include "game/base/AppCodes.h"

namespace game::addresses {

using engine::percentEncodedPath;

namespace {

// Nothing is put between the parts, so `folder` must begin and end with a slash.
std::string onGameServer(const char* folder, std::string_view name) {
    return AppCodes::getInstance().gameServer + folder + percentEncodedPath(name);
}

std::string uploads() {
    return AppCodes::getInstance().uploadServer + "/fileupload/android/tl/";
}

} // namespace

std::string contestPhoto(std::string_view filename) {
    return uploads() + percentEncodedPath(filename);
}

// The game's id stands twice, as the folder and as the start of the file name, where the user's id
// follows it with no separator.
std::string thumbnail(std::string_view userId) {
    return uploads() + "thumb/" + AppCodes::TAVOLIN_ID + "/" + AppCodes::TAVOLIN_ID + engine::percentEncoded(userId) +
           ".img";
}

std::string notice(std::string_view name) {
    return onGameServer("/upload/notice/", name);
}

std::string promotion(std::string_view name) {
    return onGameServer("/upload/ad_zarn/", name);
}

std::string newGameBanner(std::string_view name) {
    return onGameServer("/minigame/velmo/", name);
}

std::string houseAd(std::string_view base, std::string_view name) {
    return std::string{base} + percentEncodedPath(name);
}

std::string icon(std::string_view path) {
    // Without the slash a path could go on with the host's name.
    return AppCodes::getInstance().gameServer + (path.starts_with('/') ? "" : "/") + percentEncodedPath(path);
}

} // namespace game::addresses
