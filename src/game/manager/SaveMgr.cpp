#include "game/manager/SaveMgr.h"

#include "engine/Runtime.h"
#include "engine/device/Device.h"
#include "engine/render/Codec.h"
#include "engine/storage/Storage.h"
#include "game/base/Single.h"
#include "game/base/Text.h"
#include "game/extensions/ContactMgr.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace game::SaveMgr {

namespace {

constexpr Text SAVED{.ko = "파일 저장 성공! {}", .en = "File saved! {}"};
constexpr Text NOT_SAVED{.ko = "파일 저장 실패! {}", .en = "File save failed!"};
constexpr Text SHARE{.ko = "공유", .en = "SHARE"};
constexpr Text CANNOT_READ{.ko = "저장된 기록을 읽을 수 없어요.\n이번 놀이는 저장되지 않아요.",
                           .en = "Your saved game cannot be read.\nThis play will not be kept.",
                           .ja = "セーブデータを読み込めません。\n今回のプレイは保存されません。"};

constexpr Text CANNOT_WRITE{.ko = "진행 상황을 저장할 수 없어요.\n저장 공간을 확인해 주세요.",
                            .en = "Your progress cannot be saved.\nPlease check the phone's storage.",
                            .ja = "進行状況を保存できません。\nストレージを確認してください。"};

constexpr Text STARTED_OVER{
    .ko = "저장된 기록이 망가져 새 게임을 시작해요.\n예전 파일은 따로 보관해 두었어요.",
    .en = "Your saved game is damaged, so a new\ngame starts. The old file is kept.",
    .ja = "セーブデータが壊れています。\n新しいゲームを始めます。\n古いファイルは別に残してあります。"};

/// What went wrong with the small files in this run, told to the player once each.
struct Mishaps : Single<Mishaps> {
    /// Files that were there but could not be read. Their bytes may be the player's whole progress, so they are
    /// neither set aside nor written over until a later run reads them.
    std::vector<std::string> unreadable;
    /// Files that were damaged, or no files at all, and are kept under another name.
    std::vector<std::string> keptAside;
    bool unwritten = false;
    bool startedOver = false;

    [[nodiscard]] bool cannotRead(std::string_view name) const {
        return std::find(unreadable.begin(), unreadable.end(), name) != unreadable.end();
    }

    void noteUnreadable(std::string_view name) {
        if (unreadable.empty())
            showToast(CANNOT_READ.str());
        if (!cannotRead(name))
            unreadable.emplace_back(name);
    }

    void noteUnwritten() {
        if (!std::exchange(unwritten, true))
            showToast(CANNOT_WRITE.str());
    }

    void noteStartedOver() {
        if (!std::exchange(startedOver, true))
            showToast(STARTED_OVER.str());
    }
};

engine::Storage& storage() {
    return engine::runtime().storage();
}

void keepAside(std::string_view name) {
    storage().setAside(name);
    Mishaps::getInstance().keptAside.emplace_back(name);
}

std::string bigEndian(std::uint32_t number, int size) {
    std::string bytes;
    while (size-- > 0)
        bytes += static_cast<char>(number >> 8 * size);
    return bytes;
}

/// The first bytes of a file, as many as its reader could use. None for a missing file; for one that cannot be read,
/// which is then left alone; and for what is no file at all, which is set aside so that the next save can be kept.
std::optional<std::string> readKept(std::string_view name, std::size_t most) {
    auto reading = storage().load(name, most);
    if (reading.notAFile)
        keepAside(name);
    else if (!reading.bytes && !reading.missing)
        Mishaps::getInstance().noteUnreadable(name);
    return std::move(reading.bytes);
}

/// A file that cannot be written keeps its old bytes, and the next change tries again.
void writeKept(std::string_view name, std::string_view bytes) {
    auto& mishaps = Mishaps::getInstance();
    if (!mishaps.cannotRead(name) && !storage().write(name, bytes))
        mishaps.noteUnwritten();
}

} // namespace

void saveObject(std::string_view name, const engine::amf3::Value& object) {
    writeKept(name, engine::amf3::encode(object));
}

std::optional<engine::amf3::Value> loadObject(std::string_view name) {
    const auto bytes = readKept(name, engine::amf3::LONGEST);
    if (!bytes)
        return std::nullopt;
    auto value = engine::amf3::decode(*bytes);
    if (value && value->as<engine::amf3::Object>())
        return value;
    keepAside(name);
    return std::nullopt;
}

bool keptAsideInThisRun(std::string_view name) {
    const auto& kept = Mishaps::getInstance().keptAside;
    return std::find(kept.begin(), kept.end(), name) != kept.end();
}

void tellStartedOver() {
    Mishaps::getInstance().noteStartedOver();
}

void saveInteger(std::string_view name, int value) {
    writeKept(name, bigEndian(value, 4));
}

std::optional<int> loadInteger(std::string_view name) {
    const auto bytes = readKept(name, 4).value_or("");
    if (bytes.size() < 4)
        return std::nullopt;
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(0, 4))
        number = number << 8 | byte;
    return static_cast<int>(number);
}

void saveText(std::string_view name, std::string_view text) {
    writeKept(name, bigEndian(text.size(), 2).append(text));
}

std::optional<std::string> saveFileImage(const engine::Bitmap& photo, std::string_view prefix) {
    const auto time = engine::runtime().device().wallTime().time_since_epoch().count();
    const auto named = [&](int copy) {
        return std::string{PHOTO_FOLDER}.append(prefix) + std::to_string(time) +
               (copy > 1 ? "_" + std::to_string(copy) : "") + ".jpg";
    };
    // A file at the name is replaced, but a folder cannot be: the photo takes the next name after it.
    const auto aFolder = [](const std::string& path) {
        std::error_code unknown;
        return std::filesystem::is_directory(std::filesystem::symlink_status(storage().hostPath(path), unknown));
    };
    auto path = named(1);
    for (int copy = 2; aFolder(path); ++copy)
        path = named(copy);
    // The player is told where the file really lies, which is not where a phone keeps it.
    const auto where = storage().hostPath(path);
    if (!storage().write(path, engine::encodeJpeg(photo, JPEG_QUALITY))) {
        showToast(NOT_SAVED.with(where));
        return std::nullopt;
    }
    showToast(SAVED.with(where));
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
