#pragma once

#include "engine/core/Time.h"
#include "engine/render/DrawList.h"

#include <functional>
#include <span>

namespace engine {

class GlTexture;
class PendingPicture;

/// The pixels behind one or more textures, kept as the recipe for them: a picture to load and the edits made since.
/// The renderer follows the recipe when the page is first drawn, and again when its graphics context was lost or its
/// copy was let go.
class TexturePage : public std::enable_shared_from_this<TexturePage> {
public:
    using Loader = std::function<Bitmap()>;

    /// A picture that is read a band of rows at a time, from the top, so that it need never be held whole.
    struct BandReader {
        int width = 0;
        int height = 0;
        /// The next rows, as many whole ones as there is room for. Fails as a loader does.
        std::function<void(std::span<Pixel>)> read;
    };
    /// Opens the loader's picture for reading in bands. Fails as the loader does.
    using BandOpener = std::function<BandReader()>;

    /// Pixels that replace those at a place.
    struct Patch {
        int x;
        int y;
        Bitmap bitmap;
    };

    using Edit = std::variant<Patch, DrawList>;

    /// How far the renderer's own copy has come.
    struct Copy {
        std::shared_ptr<GlTexture> texture;
        bool begun = false;
        std::size_t editsDone = 0;
        /// The loader's pixels on their way up to the texture, a band of rows at a time.
        std::shared_ptr<PendingPicture> decoding;
        /// How many rows of them are up.
        int rowsArrived = 0;
        /// The most of those pixels, in bytes, that were held beside the texture at once while they went up.
        std::size_t mostHeld = 0;
    };

    /// With no loader the page begins transparent. Where there is a band opener, the pixels go up as they are read,
    /// and the loader only gives them whole for those who ask.
    TexturePage(int width, int height, Loader loader = {}, BandOpener bands = {})
        : _width(width), _height(height), _loader(std::move(loader)), _bands(std::move(bands)) {}

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] Rect area() const { return {0, 0, static_cast<float>(_width), static_cast<float>(_height)}; }
    [[nodiscard]] const Loader& loader() const { return _loader; }
    [[nodiscard]] const BandOpener& bands() const { return _bands; }
    [[nodiscard]] std::span<const Edit> edits() const { return _edits; }
    [[nodiscard]] Copy& copy() const { return _copy; }

    /// Changes whenever the pixels may have, so a frame that shows the same pages at the same versions looks the same.
    [[nodiscard]] std::uint64_t version() const { return _version; }
    /// Counts the edits of all pages, so that one look tells that none of them has changed.
    [[nodiscard]] static std::uint64_t allEdits() { return _allEdits; }

    void edit(Edit edit) {
        _edits.push_back(std::move(edit));
        ++_version;
        ++_allEdits;
    }

    /// Undoes all edits, and gives the empty list that is now the only one.
    DrawList& startOver();

private:
    int _width;
    int _height;
    Loader _loader;
    BandOpener _bands;
    std::vector<Edit> _edits;
    std::uint64_t _version = 0;
    mutable Copy _copy;
    inline static std::uint64_t _allEdits = 0;
};

/// A page as it was when a list was drawn from it.
struct PageVersion {
    const TexturePage* page;
    std::uint64_t version;

    friend bool operator==(const PageVersion&, const PageVersion&) = default;
};

/// Of every page that the list draws or masks with, in the order of the list. Replaces what was there.
void versionsOf(const DrawList& list, std::vector<PageVersion>& into);

} // namespace engine
