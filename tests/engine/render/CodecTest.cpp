#include "engine/render/Codec.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

Bitmap gradient() {
    Bitmap bitmap{40, 30};
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.at(x, y) = {static_cast<std::uint8_t>(6 * x), static_cast<std::uint8_t>(8 * y), 90, 200};
    return bitmap;
}

TEST(Codec, PngKeepsEveryPixelAndJpegComesClose) {
    EXPECT_EQ(decodePicture(encodePng(gradient())), gradient());

    const auto photo = decodePicture(encodeJpeg(gradient(), 90));
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->area(), gradient().area());
    EXPECT_NEAR(photo->at(30, 10).r, 180, 4);
    EXPECT_NEAR(photo->at(30, 10).g, 80, 4);
    EXPECT_EQ(photo->at(30, 10).a, 255);
}

TEST(Codec, RefusesWhatIsCutShortTooLargeOrAnotherFormat) {
    const std::string png = encodePng(gradient());
    const std::string jpeg = encodeJpeg(gradient(), 90);
    std::string forged = jpeg;
    forged.replace(forged.find("\xFF\xC0") + 5, 4, "\x40\x01\x40\x01");

    for (const std::string& bytes :
         {std::string{}, png.substr(0, 12), png.substr(0, png.size() / 2), jpeg.substr(0, 30),
          jpeg.substr(0, jpeg.size() - 60), forged, encodePng(Bitmap{LARGEST_PICTURE_SIDE + 1, 1}),
          std::string{"<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>"}})
        EXPECT_FALSE(decodePicture(bytes)) << bytes.size() << " bytes";
}

TEST(Codec, APictureOverItsBudgetIsScaledDownOrRefusedBeforeItIsDecoded) {
    const Bitmap wide{2000, 1000, {10, 20, 30, 255}};
    const std::string jpeg = encodeJpeg(wide, 90);
    const std::string png = encodePng(wide);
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
    }
}

} // namespace
