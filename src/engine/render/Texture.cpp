/*
 * Builds textures out of bitmaps, files and pages, and maps their regions between page pixels and
 * points. A texture is a pointer to one immutable region, so copies share it and compare equal,
 * while two regions made apart differ even with the same contents. From a file, only the size is
 * read up front; the page receives functions that open the file again whenever its pixels are
 * wanted. Pictures that cannot be read end in an exception, then or at that later time.
 */
#include "engine/render/Texture.h"

#include "engine/render/Codec.h"
#include "engine/render/TexturePage.h"

#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

/// Enough of a file to hold its header.
constexpr std::streamoff HEADER_BYTES = 4096;

// Opened at its end, so that the position gives the length. A file that cannot be opened yields an
// empty string, which the callers' decoding has to refuse.
std::string readUpTo(std::streamoff limit, const std::string& path) {
    std::ifstream file{path, std::ios::binary | std::ios::ate};
    const std::streamoff length = file ? std::min<std::streamoff>(file.tellg(), limit) : 0;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    file.seekg(0).read(bytes.data(), length);
    return bytes;
}

[[noreturn]] void unreadable(const std::string& path) {
    throw std::runtime_error("cannot read the picture " + path);
}

template <typename T>
T required(std::optional<T> result, const std::string& path) {
    if (!result)
        unreadable(path);
    return std::move(*result);
}

std::string stemOf(const std::string& path) {
    const std::string file = path.substr(path.rfind('/') + 1);
    return file.substr(0, file.rfind('.'));
}

} // namespace

// All default textures share one region without a page, so `_region` is never null and the
// accessors need no check.
Texture::Texture() {
    static const auto NOTHING = std::make_shared<const Region>();
    _region = NOTHING;
}

Texture::Texture(Region region) : _region(std::make_shared<const Region>(std::move(region))) {}

Texture::Texture(std::shared_ptr<const TexturePage> page, std::string name, float scale) {
    // Taken before the page is moved into the region below.
    const Rect all = page->area();
    _region = std::make_shared<const Region>(
        Region{std::move(page), std::move(name), all, all, {all.width / scale, all.height / scale}});
}

Texture Texture::fromBitmap(Bitmap bitmap, std::string name) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    // Hands out a copy at each call, so that the page can be built again. The sizes are read above
    // because the bitmap is moved away here.
    return Texture{std::make_shared<TexturePage>(width, height, [kept = std::move(bitmap)] { return kept; }),
                   std::move(name)};
}

Bitmap Texture::pixelsOfFile(const std::string& path) {
    return required(decodePicture(readUpTo(LARGEST_PICTURE_FILE, path)), path);
}

Texture Texture::fromFile(const std::string& path, float scale) {
    const Size size = required(pictureSize(readUpTo(HEADER_BYTES, path)), path);
    // Holds the path alone, so the file must stay in place for as long as the page may be wanted.
    const auto load = [path] { return pixelsOfFile(path); };
    // The pixels go up as they are read, so that the page is never held beside its texture.
    const auto open = [path] {
        std::shared_ptr<PictureReader> reader = PictureReader::open(readUpTo(LARGEST_PICTURE_FILE, path));
        if (!reader)
            unreadable(path);
        // The reader is shared with the function that fills the rows, and so lives as long as that
        // does. Each call reads on from where the last one stopped.
        return TexturePage::BandReader{reader->width(), reader->height(), [reader, path](std::span<Pixel> rows) {
                                           if (!reader->read(rows))
                                               unreadable(path);
                                       }};
    };
    return Texture{
        std::make_shared<TexturePage>(static_cast<int>(size.width), static_cast<int>(size.height), load, open),
        stemOf(path), scale};
}

Texture Texture::region(std::string name, const Rect& texels, const std::optional<Rect>& frame, float scale,
                        TextureCoverage coverage) const {
    // Without a frame, the region counts as untrimmed: offset zero and its own size. The size in
    // points comes from the frame, so a frame 64 wide at scale 2 is 32 points wide.
    const Rect whole = frame.value_or(Rect{0, 0, texels.width, texels.height});
    return Texture{Region{
        page(), std::move(name), texels, whole, {whole.width / scale, whole.height / scale}, std::move(coverage)}};
}

Bitmap Texture::toBitmap() const {
    if (empty() || !page()->loader())
        throw std::logic_error("the texture \"" + name() + "\" has no pixels to read");
    const Rect& frame = _region->frame;
    // Runs the loader for the whole page at every call. The second crop starts left of and above
    // the kept pixels: a frame offset of 3, 1 crops from -3, -1, which puts the margins back.
    return page()->loader()().cropped(texels()).cropped({-frame.x, -frame.y, frame.width, frame.height});
}

// A frame of 64 by 72 with offset 3, 1 and 60 by 70 kept pixels, stretched over 128 by 144 at the
// origin, gives 6, 2, 120, 140. The frame's sides divide, so neither may be zero.
Rect Texture::trimmed(const Rect& place) const {
    const Region& region = *_region;
    const float across = place.width / region.frame.width;
    const float down = place.height / region.frame.height;
    return {place.x + region.frame.x * across, place.y + region.frame.y * down, region.texels.width * across,
            region.texels.height * down};
}

} // namespace engine
