#pragma once

#include "engine/render/Bitmap.h"

#include <memory>
#include <optional>
#include <span>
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

/// Reads a PNG or a JPEG a band of rows at a time, from the top, so that the whole picture need never be held: the
/// same pixels as `decodePicture`, and the same refusals. An interlaced PNG, whose rows come in several passes, is
/// decoded whole when it is opened.
class PictureReader {
public:
    /// None where `decodePicture` would refuse the picture on its header alone.
    [[nodiscard]] static std::unique_ptr<PictureReader> open(std::string bytes,
                                                             std::size_t mostPixels = LARGEST_PICTURE_PIXELS);

    PictureReader(const PictureReader&) = delete;
    PictureReader& operator=(const PictureReader&) = delete;
    virtual ~PictureReader() = default;

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] int rowsRead() const { return _rowsRead; }

    /// The next rows, as many whole ones as `rows` holds, of at most those left. False where the file proves damaged
    /// or cut short, after which nothing more is read.
    [[nodiscard]] bool read(std::span<Pixel> rows);

protected:
    PictureReader() = default;
    /// Once the header has been read; a reader left without a size is refused.
    void setSize(int width, int height) {
        _width = width;
        _height = height;
    }
    virtual bool readRows(Pixel* first, int count) = 0;

private:
    int _width = 0;
    int _height = 0;
    int _rowsRead = 0;
    bool _failed = false;
};

/// The size that a PNG or a JPEG states, for which the beginning of the file is enough.
[[nodiscard]] std::optional<Size> pictureSize(std::string_view bytes);

[[nodiscard]] std::string encodePng(const Bitmap& bitmap);
/// Opacity is dropped. The quality runs from 1 to 100.
[[nodiscard]] std::string encodeJpeg(const Bitmap& bitmap, int quality);

} // namespace engine
