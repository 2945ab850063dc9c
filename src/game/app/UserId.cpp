/*
 * Finds the player's id in order of preference: the saved one, the device's, then an invented one.
 * Whatever is newly chosen is saved at once, so that later runs find it.
 */
#include "game/app/UserId.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/storage/Storage.h"
#include "game/manager/SaveMgr.h"

namespace game {

namespace {

constexpr std::string_view USER_ID_FILE = "com.zarn.tl.data1";
constexpr std::size_t LONGEST_ID = 255;

/// The servers refuse any other, since an id becomes part of the address of a picture.
bool isUsable(std::string_view id) {
    return !id.empty() && id.size() <= LONGEST_ID && id.find('/') == std::string_view::npos &&
           id.find("..") == std::string_view::npos;
}

// Gives "none" and 16 random digits, 20 characters that isUsable() accepts.
std::string inventedId() {
    std::string id = "none";
    for (int i = 0; i < 16; ++i)
        id += std::to_string(engine::runtime().random().below(10));
    return id;
}

} // namespace

std::string persistentUserId() {
    if (const auto kept = SaveMgr::loadObject(USER_ID_FILE)) {
        if (const auto* id = (*kept)["id"].as<std::string>(); id && isUsable(*id))
            return *id;
        // Reached when the record was read but its id is missing, not a string or unusable.
        engine::runtime().storage().setAside(USER_ID_FILE);
    }
    std::string id = engine::runtime().device().deviceId();
    // A device id of "0" passes isUsable(), so it is refused separately.
    if (!isUsable(id) || id == "0")
        id = inventedId();
    SaveMgr::saveObject(USER_ID_FILE, {engine::amf3::Object{{"id", {id}}}});
    return id;
}

} // namespace game
