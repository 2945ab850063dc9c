/*
 * Swaps an image between its placeholder and fetched pictures.
 */
#include "game/util/LoadImage.h"

#include "game/util/Pictures.h"

namespace game {

void LoadImage::load(const std::string& address) {
    // Without this, an older picture that arrives late could replace the newer one.
    _loading.clear();
    fetchPicture(_loading, address, _place, [this](engine::Bitmap picture) {
        stretchTexture(engine::Texture::fromBitmap(std::move(picture), "loaded"));
    });
}

void LoadImage::showPlaceholder() {
    _loading.clear();
    stretchTexture(_placeholder);
}

} // namespace game
