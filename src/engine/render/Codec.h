#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// No picture may be wider or higher; a few forged bytes could otherwise ask for gigabytes.
inline constexpr int LARGEST_PICTURE_SIDE = 4096;
inline constexpr std::size_t LARGEST_PICTURE_FILE = 16U << 20U;

/// Reads a PNG or a JPEG. None for any other format, and for a picture that is damaged, cut short or too large.
[[nodiscard]] std::optional<Bitmap> decodePicture(std::string_view bytes);

/// The size that a PNG or a JPEG states, for which the beginning of the file is enough.
[[nodiscard]] std::optional<Size> pictureSize(std::string_view bytes);

[[nodiscard]] std::string encodePng(const Bitmap& bitmap);
/// Opacity is dropped. The quality runs from 1 to 100.
[[nodiscard]] std::string encodeJpeg(const Bitmap& bitmap, int quality);

} // namespace engine
