/*
 * Encodes pictures in memory, reads them back and compares the pixels, sizes or refusals. Most
 * inputs go through two paths, the whole decode and the reader that hands out rows in bands, and
 * both must agree. Inputs come from the engine's own encoders or, for kinds of PNG that differ in
 * samples, palette, gamma or interlacing, straight from libpng. Broken inputs are made by cutting
 * or altering good ones, so that one thing at a time is wrong with them.
 */
#include "engine/render/Codec.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <functional>
#include <vector>

namespace {

using namespace engine;

Bitmap gradient() {
    Bitmap bitmap{40, 30};
    // The largest values are 6 * 39 = 234 and 8 * 29 = 232, so no channel wraps round.
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.at(x, y) = {static_cast<std::uint8_t>(6 * x), static_cast<std::uint8_t>(8 * y), 90, 200};
    return bitmap;
}

/// What a reader gives, read in bands of a few rows; none where it refuses the picture on the way.
std::optional<Bitmap> readInBands(const std::string& bytes, std::size_t mostPixels = LARGEST_PICTURE_PIXELS) {
    const std::unique_ptr<PictureReader> reader = PictureReader::open(bytes, mostPixels);
    if (!reader)
        return std::nullopt;
    Bitmap picture{reader->width(), reader->height()};
    constexpr int BAND = 7;
    // Offsets and lengths are counted in pixels, not bytes. A picture of 30 rows is read from rows
    // 0, 7, 14, 21 and 28, and the last band holds only two rows, so the short band at the end is
    // covered too.
    for (int top = 0; top < picture.height(); top += BAND) {
        const auto start = static_cast<std::size_t>(top * picture.width());
        const auto rows = static_cast<std::size_t>(std::min(BAND, picture.height() - top) * picture.width());
        if (!reader->read(picture.pixels().subspan(start, rows)))
            return std::nullopt;
    }
    return picture;
}

/// A PNG of any kind that the format has, 40 by 30, whose samples each row fills in.
std::string pngOf(int type, int depth, const std::function<void(png_structp, png_infop)>& chunks = {},
                  int interlace = PNG_INTERLACE_NONE) {
    constexpr int WIDTH = 40;
    constexpr int HEIGHT = 30;
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp to, png_bytep data, std::size_t length) {
            static_cast<std::string*>(png_get_io_ptr(to))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(png, info, WIDTH, HEIGHT, depth, type, interlace, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // Palette, transparency and gamma are only noted here; png_write_info writes them out, so they
    // have to be set before it.
    if (chunks)
        chunks(png, info);
    png_write_info(png, info);
    // The row length follows from the header set above: 40 pixels take 10 bytes at two bits of
    // grey and 320 at sixteen bits of RGBA.
    std::vector<std::vector<png_byte>> rows(HEIGHT, std::vector<png_byte>(png_get_rowbytes(png, info)));
    for (int y = 0; y < HEIGHT; ++y)
        for (std::size_t i = 0; i < rows[y].size(); ++i)
            rows[y][i] = static_cast<png_byte>(i * 37 + static_cast<std::size_t>(y) * 11);
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    // Takes all rows at once and makes the seven Adam7 passes itself where the picture is
    // interlaced.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

TEST(Codec, TheBandReaderGivesWhatTheWholeDecodeDoes) {
    const auto palette = [](png_structp png, png_infop info) {
        std::array<png_color, 16> colours{};
        for (std::size_t i = 0; i < colours.size(); ++i)
            colours[i] = {static_cast<png_byte>(16 * i), static_cast<png_byte>(255 - 9 * i), 77};
        png_set_PLTE(png, info, colours.data(), colours.size());
        // Five opacities for sixteen colours: PNG takes the entries that are left out, 5 to 15, as
        // opaque.
        const std::array<png_byte, 5> opacity{0, 40, 128, 200, 255};
        png_set_tRNS(png, info, opacity.data(), opacity.size(), nullptr);
    };
    const auto transparentGrey = [](png_structp png, png_infop info) {
        // One of the four values that a sample of two bits can have, 0 to 3.
        png_color_16 clear{.gray = 2};
        png_set_tRNS(png, info, nullptr, 0, &clear);
    };
    const auto linearLight = [](png_structp png, png_infop info) { png_set_gAMA(png, info, 1.0); };
    const struct {
        const char* kind;
        std::string bytes;
    } cases[] = {
        {"RGBA", encodePng(gradient())},
        {"RGB", pngOf(PNG_COLOR_TYPE_RGB, 8)},
        {"palette with opacity", pngOf(PNG_COLOR_TYPE_PALETTE, 4, palette)},
        {"grey", pngOf(PNG_COLOR_TYPE_GRAY, 8)},
        {"grey of two bits, one of them clear", pngOf(PNG_COLOR_TYPE_GRAY, 2, transparentGrey)},
        {"grey with opacity", pngOf(PNG_COLOR_TYPE_GRAY_ALPHA, 8)},
        {"sixteen bits", pngOf(PNG_COLOR_TYPE_RGB_ALPHA, 16)},
        {"sixteen bits of grey", pngOf(PNG_COLOR_TYPE_GRAY, 16)},
        {"linear light", pngOf(PNG_COLOR_TYPE_RGB, 8, linearLight)},
        {"interlaced", pngOf(PNG_COLOR_TYPE_RGB_ALPHA, 8, {}, PNG_INTERLACE_ADAM7)},
        {"JPEG", encodeJpeg(gradient(), 90)},
    };
    for (const auto& [kind, bytes] : cases) {
        const auto whole = decodePicture(bytes);
        // Without this, two refusals would compare as equal below and the case would pass with
        // nothing decoded.
        ASSERT_TRUE(whole) << kind;
        EXPECT_TRUE(readInBands(bytes) == whole) << kind;
    }
}

TEST(Codec, PngKeepsEveryPixelAndJpegComesClose) {
    EXPECT_EQ(decodePicture(encodePng(gradient())), gradient());

    const auto photo = decodePicture(encodeJpeg(gradient(), 90));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->area(), gradient().area());
    // The gradient holds 6 * 30 = 180 and 8 * 10 = 80 here. JPEG stores no opacity, so the 200 it
    // was given comes back as 255.
    EXPECT_NEAR(photo->at(30, 10).r, 180, 4);
    EXPECT_NEAR(photo->at(30, 10).g, 80, 4);
    EXPECT_EQ(photo->at(30, 10).a, 255);
}

TEST(Codec, AJpegLongerThanTheEncodersChunkIsWrittenWhole) {
    Bitmap noise{300, 200};
    std::uint32_t seed = 1;
    for (auto& pixel : noise.pixels()) {
        // Unsigned arithmetic wraps, so the noise is the same on each run. Noise compresses badly,
        // which is what makes the file long.
        seed = seed * 1664525 + 1013904223;
        pixel = {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
                 static_cast<std::uint8_t>(seed >> 8), 255};
    }
    const std::string bytes = encodeJpeg(noise, 95);
    EXPECT_GT(bytes.size(), 60'000U); // Some chunks of the encoder's.
    // The marker that ends a JPEG; it would be missing if the last chunk were not flushed.
    EXPECT_TRUE(bytes.ends_with("\xFF\xD9"));
    const auto photo = decodePicture(bytes);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->area(), noise.area());
}

TEST(Codec, RefusesWhatIsCutShortTooLargeOrAnotherFormat) {
    const std::string png = encodePng(gradient());
    const std::string jpeg = encodeJpeg(gradient(), 90);
    std::string forged = jpeg;
    // In a baseline frame header the marker is followed by two bytes of length and one of
    // precision, so height and width start five bytes in. Both become 0x4001 = 16385, while the
    // data still holds 40 by 30.
    forged.replace(forged.find("\xFF\xC0") + 5, 4, "\x40\x01\x40\x01");
    std::string damaged = png;
    // Four bytes of chunk name come first, so this alters the chunk's data and its checksum no
    // longer matches.
    damaged[damaged.find("IDAT") + 20] ^= 0x5A;

    for (const std::string& bytes :
         {std::string{}, png.substr(0, 12), png.substr(0, png.size() / 2), jpeg.substr(0, 30),
          jpeg.substr(0, jpeg.size() - 60), forged, encodePng(Bitmap{LARGEST_PICTURE_SIDE + 1, 1}), damaged,
          std::string{"<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"}}) {
        EXPECT_FALSE(decodePicture(bytes)) << bytes.size() << " bytes";
        EXPECT_FALSE(readInBands(bytes)) << bytes.size() << " bytes, in bands";
    }
}

TEST(Codec, APictureOverItsBudgetIsScaledDownOrRefusedBeforeItIsDecoded) {
    const Bitmap wide{2000, 1000, {10, 20, 30, 255}};
    const std::string jpeg = encodeJpeg(wide, 90);
    const std::string png = encodePng(wide);
    // A JPEG is halved until it fits its budget, down to an eighth of each side: 2000 by 1000 fits
    // 2,000,000 exactly, one pixel less gives 1000 by 500, and 250 by 125 = 31,250 is the last
    // step, below which it is refused. A PNG is read at full size or not at all.
    const struct {
        const std::string& bytes;
        std::size_t mostPixels;
        std::optional<Size> read;
    } cases[] = {
        {jpeg, 2'000'000, Size{2000, 1000}}, {jpeg, 1'999'999, Size{1000, 500}}, {jpeg, 200'000, Size{500, 250}},
        {jpeg, 31'250, Size{250, 125}},      {jpeg, 31'249, std::nullopt},       {png, 2'000'000, Size{2000, 1000}},
        {png, 1'999'999, std::nullopt},
    };
    for (const auto& [bytes, mostPixels, read] : cases) {
        const auto picture = decodePicture(bytes, mostPixels);
        EXPECT_EQ(picture ? std::optional{picture->area().size()} : std::nullopt, read) << mostPixels;
        const auto inBands = readInBands(bytes, mostPixels);
        EXPECT_EQ(inBands ? std::optional{inBands->area().size()} : std::nullopt, read) << mostPixels << ", in bands";
    }
}

} // namespace
