#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePage.h"

#include <functional>
#include <optional>
#include <unordered_map>

namespace engine {

class DisplayObject;
class Renderer;
class Runtime;

/// Lays the three layers over each other, each stretched to the target or to a box of it, for the window or for a
/// picture.
class Compositor {
public:
    Compositor(Runtime& runtime, std::function<Renderer&()> renderer)
        : _runtime(runtime), _renderer(std::move(renderer)) {}

    /// Has the picture's page decoded beside the frames from the next on, and uploaded with the first frame after that,
    /// rather than with the first frame that shows it.
    void preload(const Texture& picture);
    /// Whether some preloaded picture has yet to go up to the driver.
    [[nodiscard]] bool preloading() const { return !_toPreload.empty(); }
    /// About as many pixels of preloaded pictures as go up to the driver with a frame, in a few milliseconds.
    static constexpr std::size_t UPLOAD_PIXELS = std::size_t{1} << 21;

    /// The pages that the screen now shown may draw at any moment: those of its atlases, of its rigs and of the pop-ups
    /// that may open on it. Replaces those named before, and preloads those that are not in the driver. A page that
    /// can be read again, is not kept and that no frame has drawn for `LET_GO_AFTER` is let go: its copy in the driver
    /// goes, its recipe stays, and it goes up anew when it is next preloaded or drawn. The first frame after this lets
    /// go at once of what it no longer draws, before the pages kept go up, so that the last screen's pages are gone
    /// before the next one's arrive.
    void keep(const std::vector<Texture>& pictures);
    /// Keeps the page of a picture that may be drawn over any screen at any moment, such as the device's own, for as
    /// long as it lives, and preloads it.
    void keepAlways(const Texture& picture);
    static constexpr Seconds LET_GO_AFTER{2};
    /// How often the pages in the driver are looked over, but for the first frame after `keep`.
    static constexpr Seconds LOOK_EVERY{0.25};

    /// Into the window's back buffer, unless the frame would look just as the last one shown did: then it draws
    /// nothing and returns false, and the window should keep what it shows.
    bool show(Size pixels);
    /// Makes the next `show` draw, for a window that has lost what it showed.
    void showAnew() { _shownBy.reset(); }
    /// Lays the layers on a box of the window's pixels, with a colour around it, rather than over the whole window.
    void placeScreen(const Rect& box, Colour around);
    /// What `show` would show.
    [[nodiscard]] Bitmap captureScreen(Size pixels);
    [[nodiscard]] Bitmap captureStage(const Rect& area);
    [[nodiscard]] Bitmap captureObject(const DisplayObject& object, const Rect& area);

private:
    /// Notes that the frame rests on these pages now.
    void noteDrawn(std::span<const PageVersion> pages);
    void listInDriver(const TexturePage& page);
    /// Those that a picture which is not shown draws from, so that they are let go in their turn.
    void listPagesOf(const DrawList& list);
    void preloadOnce(const std::shared_ptr<const TexturePage>& page);
    /// Of the pages that can be read again, those that nothing wants.
    void letGoUnwanted();
    [[nodiscard]] bool kept(const TexturePage& page) const;
    void uploadDecoded(Renderer& renderer);
    /// Into `_list`, and the versions of all the pages that it rests on into `_versions`.
    void record(Size pixels);
    [[nodiscard]] Bitmap capture(const DisplayObject& object, const Matrix& place, const Rect& area);
    /// Where the layers lie on a target of so many pixels, and what colour the target is cleared to.
    [[nodiscard]] Rect screenBox(Size pixels) const;
    [[nodiscard]] Colour backgroundOf(Size pixels) const;

    Runtime& _runtime;
    std::function<Renderer&()> _renderer;
    /// Whether nothing that the frame shown was drawn from has changed since, without recording it again.
    [[nodiscard]] bool stillShown(Size pixels) const;
    [[nodiscard]] bool sameAsShown(Size pixels) const;
    /// Fails when the display tree says that it has not changed since the last recording and yet looks otherwise.
    void checkCounted(Size pixels);

    Painter _painter;
    DrawList _list;
    DrawList _shown; ///< Keeps its pages alive, so that none of them is made anew at the same address.
    std::vector<PageVersion> _versions;
    std::vector<PageVersion> _shownVersions;
    Size _shownSize;
    std::uint64_t _shownChanges = 0;
    std::uint64_t _shownEdits = 0;
    DrawList _recorded;
    Size _recordedSize;
    std::uint64_t _recordedChanges = 0;
    std::weak_ptr<const void> _shownBy; ///< The renderer's context, which is empty when there is nothing to keep.
    std::vector<std::weak_ptr<const TexturePage>> _toPreload;
    std::vector<std::weak_ptr<const TexturePage>> _kept;
    std::vector<std::weak_ptr<const TexturePage>> _keptAlways;
    bool _keptAnew = false;
    Seconds _nextLook{};
    /// Those pages with a loader that may be in the driver.
    std::unordered_map<const TexturePage*, std::weak_ptr<const TexturePage>> _inDriver;
    std::vector<PageVersion> _captured; ///< The pages of the last capture, while they are listed.
    std::uint64_t _frames = 0;
    std::optional<Rect> _screenBox;
    Colour _around;
    PictureDecoder _decoder; ///< Last, so that its workers stop before anything else of the compositor goes.
};

} // namespace engine
