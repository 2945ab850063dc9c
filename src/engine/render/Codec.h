#pragma once

#include "engine/render/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// No picture may be wider or higher; a few forged bytes could otherwise ask for gigabytes.
inline constexpr int LARGEST_PICTURE_SIDE = 4096;
inline constexpr std::size_t LARGEST_PICTURE_FILE = 16U << 20U;
inline constexpr std::size_t LARGEST_PICTURE_PIXELS = std::size_t{LARGEST_PICTURE_SIDE} * LARGEST_PICTURE_SIDE;

/// Reads a PNG or a JPEG of at most `mostPixels` pixels, as its header states them before anything is decoded. A
/// larger JPEG is read at a half, a quarter or an eighth of its size where that fits, and any other is refused. None
/// for any other format, and for a picture that is damaged, cut short or too large.
[[nodiscard]] std::optional<Bitmap> decodePicture(std::string_view bytes,
                                                  std::size_t mostPixels = LARGEST_PICTURE_PIXELS);

/// The size that a PNG or a JPEG states, for which the beginning of the file is enough.
[[nodiscard]] std::optional<Size> pictureSize(std::string_view bytes);

[[nodiscard]] std::string encodePng(const Bitmap& bitmap);
/// Opacity is dropped. The quality runs from 1 to 100.
[[nodiscard]] std::string encodeJpeg(const Bitmap& bitmap, int quality);

} // namespace engine
