#pragma once

#include "engine/display/Image.h"
#include "game/util/Pictures.h"

namespace game {

/// Fetches a contest photo into an image that somebody else owns, and keeps its pixels so that they can be saved.
/// The image must outlive the loader.
class ImageLoader {
public:
    ImageLoader(const std::string& url, engine::Image& image) {
        fetchPicture(_loading, url, PicturePlace::Photo, [this, &image](engine::Bitmap picture) {
            image.stretchTexture(engine::Texture::fromBitmap(picture, "loaded"));
            _picture = std::move(picture);
        });
    }
    ImageLoader(ImageLoader&&) = delete;

    /// None before the picture has arrived, and after a failure.
    [[nodiscard]] const std::optional<engine::Bitmap>& getBitData() const { return _picture; }

private:
    std::optional<engine::Bitmap> _picture;
    engine::Scope _loading;
};

} // namespace game
