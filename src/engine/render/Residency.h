#pragma once

#include "engine/core/Scope.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePage.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

/// Which pages from files are in the graphics driver, and when they come and go. A screen names what it will draw; the
/// rest may be let go, and comes back, read anew, when it is next wanted. The pixels are decoded beside the frames by
/// the decoder's workers only; a page that a frame must draw whole has every worker on it.
class Residency {
public:
    /// About as many pixels of preloaded pictures as go up to the driver with a frame, in a few milliseconds.
    static constexpr std::size_t UPLOAD_PIXELS = std::size_t{1} << 21;
    /// A page that can be read again, that no screen will draw and that no frame has drawn for so long is let go.
    static constexpr Seconds LET_GO_AFTER{2};
    /// How often the pages in the driver are looked over, but for the first frame after `willDraw`.
    static constexpr Seconds LOOK_EVERY{0.25};

    /// The pages that the screen now shown may draw at any moment: those of its atlases, of its rigs and of the pop-ups
    /// that may open on it. Replaces those named before, and preloads those that are not in the driver. The rest may
    /// be let go: the first frame after this lets go at once of what it no longer draws, before the pages named go up,
    /// so that the last screen's pages are gone before the next one's arrive.
    void willDraw(const std::vector<Texture>& pictures);
    /// Names a picture that may be drawn over any screen at any moment, such as the device's own, for as long as it
    /// lives, and preloads it.
    void willAlwaysDraw(const Texture& picture);
    /// Has the picture's page decoded beside the frames from the next on, and uploaded with the first frame after that,
    /// rather than with the first frame that shows it.
    void preload(const Texture& picture);
    /// Runs the call once the pictures that were let go are up again, at once where none of them was: so what opens
    /// over a screen that did not keep them waits a few frames rather than stall one. Later calls come with a tick, and
    /// go with the owner.
    void whenReady(const std::vector<Texture>& pictures, Scope& owner, std::function<void()> call);
    /// Whether some preloaded picture has yet to go up to the driver.
    [[nodiscard]] bool preloading() const { return !_toPreload.empty(); }
    /// How often a page that had been let go was drawn before a preload had brought it back, so that the picture
    /// waited while it was read.
    [[nodiscard]] int lateReturns() const { return _lateReturns; }

    // For the compositor.

    /// Notes that frame number `frame` rests on these pages, at `now` on the game's clock.
    void drawnIn(std::span<const PageVersion> pages, Seconds now, std::uint64_t frame);
    /// Notes pages that a picture which is not shown drew from, so that they are let go in their turn.
    void listed(std::span<const PageVersion> pages);
    /// Sends up to about so many more of a page's pixels to the driver, and tells whether it is then whole there; with
    /// none, only makes its texture.
    using Upload = std::function<bool(const TexturePage& page, std::size_t pixels)>;
    /// Lets go of what nothing wants any more, and sends a band of a preloaded page up, each when it is due. Where
    /// `quiet`, the texture of the next preloaded page is made too, or asked for, ahead of its pixels: the driver fills
    /// a new texture at once, which would stall a frame that moves unless the texture is made beside the frames.
    void betweenFrames(const Upload& upload, Seconds now, std::uint64_t frame, bool quiet);

    // For the renderer.

    /// The pixels of a page that a frame is about to draw, on their way: every worker is put on them.
    [[nodiscard]] std::shared_ptr<PendingPicture> wantedNow(const TexturePage& page);
    /// Of a page that is about to be drawn and is not in the driver.
    void arriving(const TexturePage& page);

private:
    struct Life {
        std::weak_ptr<const TexturePage> page;
        Seconds drawnAt{};
        std::uint64_t drawnIn = 0;
        bool inDriver = false;
        /// Let go while no frame wanted it, so that drawing it before it is back is a wait for its pixels.
        bool released = false;
    };

    Life& lifeOf(const TexturePage& page);
    void preloadOnce(const std::shared_ptr<const TexturePage>& page);
    [[nodiscard]] bool kept(const TexturePage& page) const;
    [[nodiscard]] bool awaited(const Texture& picture) const;
    void letGoUnwanted(Seconds now, std::uint64_t frame);
    void sendUp(const Upload& upload, bool quiet);
    void retry(std::vector<Texture> pictures, Scope& owner, std::function<void()> call);

    std::vector<std::weak_ptr<const TexturePage>> _toPreload;
    std::vector<std::weak_ptr<const TexturePage>> _kept;
    std::vector<std::weak_ptr<const TexturePage>> _keptAlways;
    bool _keptAnew = false;
    Seconds _nextLook{};
    /// Of the pages with a loader that have been drawn or preloaded.
    std::unordered_map<const TexturePage*, Life> _lives;
    int _lateReturns = 0;
    PictureDecoder _decoder; ///< Last, so that its workers stop before anything else goes.
};

} // namespace engine
