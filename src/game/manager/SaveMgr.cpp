#include "game/manager/SaveMgr.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/render/Codec.h"
#include "engine/storage/Storage.h"
#include "game/base/Text.h"
#include "game/extensions/ContactMgr.h"

namespace game::SaveMgr {

namespace {

constexpr Text SAVED{.ko = "파일 저장 성공! {}", .en = "File saved! {}"};
constexpr Text NOT_SAVED{.ko = "파일 저장 실패! {}", .en = "File save failed!"};
constexpr Text SHARE{.ko = "공유", .en = "SHARE"};

engine::Storage& storage() {
    return engine::runtime().storage();
}

std::string bigEndian(std::uint32_t number, int size) {
    std::string bytes;
    while (size-- > 0)
        bytes += static_cast<char>(number >> 8 * size);
    return bytes;
}

} // namespace

void saveObject(std::string_view name, const engine::amf3::Value& object) {
    storage().write(name, engine::amf3::encode(object));
}

std::optional<engine::amf3::Value> loadObject(std::string_view name) {
    if (!storage().exists(name))
        return std::nullopt;
    auto value = engine::amf3::decode(storage().read(name).value_or(""));
    if (value && value->as<engine::amf3::Object>())
        return value;
    storage().setAside(name);
    return std::nullopt;
}

void saveInteger(std::string_view name, int value) {
    storage().write(name, bigEndian(value, 4));
}

std::optional<int> loadInteger(std::string_view name) {
    const auto bytes = storage().read(name).value_or("");
    if (bytes.size() < 4)
        return std::nullopt;
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(0, 4))
        number = number << 8 | byte;
    return static_cast<int>(number);
}

void saveText(std::string_view name, std::string_view text) {
    storage().write(name, bigEndian(text.size(), 2).append(text));
}

std::optional<std::string> saveFileImage(const engine::Bitmap& photo, std::string_view prefix) {
    const auto time = engine::runtime().device().wallTime().time_since_epoch().count();
    const auto path = std::string{PHOTO_FOLDER}.append(prefix) + std::to_string(time) + ".jpg";
    if (!storage().write(path, engine::encodeJpeg(photo, JPEG_QUALITY))) {
        showToast(NOT_SAVED.with(path));
        return std::nullopt;
    }
    showToast(SAVED.with(path));
    ContactMgr::getInstance().mediaScan(path);
    return path;
}

void shareImage(const engine::Bitmap& photo, std::string_view prefix) {
    if (const auto path = saveFileImage(photo, prefix))
        ContactMgr::getInstance().shareImage(*path, SHARE.str());
}

void showToast(const std::string& text) {
    ContactMgr::getInstance().toastMsg(text);
}

} // namespace game::SaveMgr
