#include "game/util/Pictures.h"

#include "engine/Runtime.h"
#include "engine/net/Http.h"
#include "engine/render/Codec.h"
#include "engine/storage/Storage.h"
#include "game/base/Single.h"

namespace game {

using engine::runtime;

namespace {

constexpr int CACHE_JPEG_QUALITY = 90;

/// Each several times what the game's own pictures need (98 x 95, 400 x 354 and 400 x 480).
std::size_t mostPixelsOf(PicturePlace place) {
    switch (place) {
    case PicturePlace::Thumbnail: return std::size_t{512} * 512;
    case PicturePlace::Photo: return std::size_t{1024} * 1024;
    case PicturePlace::Banner: return std::size_t{2048} * 1024;
    }
    return 0;
}

/// What a file of a picture for the place may hold at most: every pixel whole and a byte for each row, as a picture
/// is stored without compression, and room for its headers.
std::size_t mostBytesOf(PicturePlace place) {
    return mostPixelsOf(place) * 5 + (std::size_t{64} << 10);
}

/// Hands out one tick to each picture that waits to be decoded, so that a page of photos does not hold up a frame.
struct DecodingTurns : Single<DecodingTurns> {
    engine::Seconds nextWait() {
        const std::int64_t now = runtime().scheduler().ticks();
        lastTurn = std::max(lastTurn, now) + 1;
        return engine::TICK * (lastTurn - now);
    }

    std::int64_t lastTurn = 0;
};

bool isPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of(std::string_view{"/\\\0", 3}) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

} // namespace

void fetchPicture(engine::Scope& owner, const std::string& address, PicturePlace place, OnPicture onPicture,
                  std::function<void()> onFailure) {
    const auto decodeInTurn = [&owner, place, onPicture = std::move(onPicture),
                               onFailure = std::move(onFailure)](std::optional<std::string> file) {
        owner.after(DecodingTurns::getInstance().nextWait(), [=, bytes = std::move(file).value_or("")] {
            if (auto picture = engine::decodePicture(bytes, mostPixelsOf(place)))
                onPicture(std::move(*picture));
            else if (onFailure)
                onFailure();
        });
    };
    if (address.starts_with("/sdcard/"))
        decodeInTurn(runtime().storage().loadWhole(address, mostBytesOf(place)).bytes);
    else
        runtime().http().get(owner, address, decodeInTurn);
}

void fetchCachedPicture(engine::Scope& owner, const PictureCache& cache, const std::string& url, PicturePlace place,
                        OnPicture onPicture) {
    // Whatever the address says, it came from a server and is never a file of the device.
    if (!url.starts_with("http"))
        return;
    if (!isPlainName(cache.name))
        return fetchPicture(owner, url, place, std::move(onPicture));

    const std::string path = cache.prefix + cache.name;
    auto& storage = runtime().storage();
    auto reading = storage.loadWhole(path, mostBytesOf(place));
    // What no picture of the place could fill is no cache of the game's own, and is fetched anew.
    if (reading.notAFile || reading.tooLong)
        storage.discard(path);
    if (auto kept = engine::decodePicture(reading.bytes.value_or(""), mostPixelsOf(place))) {
        owner.after(0s, [picture = std::move(*kept), onPicture = std::move(onPicture)] { onPicture(picture); });
        return;
    }
    fetchPicture(owner, url, place,
                 [path, format = cache.format, onPicture = std::move(onPicture)](engine::Bitmap picture) {
                     runtime().storage().write(path, format == PictureCache::Format::Png
                                                         ? engine::encodePng(picture)
                                                         : engine::encodeJpeg(picture, CACHE_JPEG_QUALITY));
                     onPicture(std::move(picture));
                 });
}

} // namespace game
