#pragma once

#include "engine/storage/Amf3.h"

namespace engine {
class Bitmap;
}

/// The player's small files in the application's storage, and the photos that the player takes. A write that fails
/// leaves the old file, and play goes on. A file that is there but cannot be read is left as it is, and nothing
/// writes over it in this run. A damaged file, and what is no file at all, such as a folder, is kept under another
/// name. The player hears once in a run of each kind of trouble.
namespace game::SaveMgr {

inline constexpr std::string_view PHOTO_FOLDER = "/sdcard/TAVOLIN/";
inline constexpr int JPEG_QUALITY = 90;

/// The beginnings of the photos' names.
inline constexpr std::string_view DISH_PHOTO = "FOOD_";
inline constexpr std::string_view WARDROBE_PHOTO = "DORVA_";
inline constexpr std::string_view WINNER_PHOTO = "KING_";

void saveObject(std::string_view name, const engine::amf3::Value& object);
/// None for a missing or unreadable file, and for one that holds no object or is no file, which is then kept under
/// another name.
[[nodiscard]] std::optional<engine::amf3::Value> loadObject(std::string_view name);

/// Whether the file was kept under another name in this run, as damaged or no file.
[[nodiscard]] bool keptAsideInThisRun(std::string_view name);
/// Tells the player, once in a run, that their saved game was damaged and kept, and that a new game starts.
void tellStartedOver();

void saveInteger(std::string_view name, int value);
[[nodiscard]] std::optional<int> loadInteger(std::string_view name);
void saveText(std::string_view name, std::string_view text);

/// Writes a photo named by the prefix and the time, tells the player, and gives its path; none when it failed.
std::optional<std::string> saveFileImage(const engine::Bitmap& photo, std::string_view prefix);
/// Saves the photo and opens the share sheet with it.
void shareImage(const engine::Bitmap& photo, std::string_view prefix);

void showToast(const std::string& text);

} // namespace game::SaveMgr
