#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Residency.h"
#include "engine/render/Texture.h"
#include "engine/render/TexturePage.h"

#include <functional>
#include <optional>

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

    /// Which pages are in the driver: the frames tell it what they rest on, and screens what they will draw.
    [[nodiscard]] Residency& residency() { return *_residency; }
    [[nodiscard]] const Residency& residency() const { return *_residency; }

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
    /// Those that a picture which is not shown draws from, so that they are let go in their turn.
    void listPagesOf(const DrawList& list);
    /// The frame rests on these pages now; `still` where it looks as the one shown.
    void between(Renderer& renderer, std::span<const PageVersion> pages, bool still);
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
    std::vector<PageVersion> _captured; ///< The pages of the last capture, while they are listed.
    std::uint64_t _frames = 0;
    std::optional<Rect> _screenBox;
    Colour _around;
    /// Last, so that its workers stop before anything else of the compositor goes. Shared only with renderers that
    /// may outlive the compositor and must then not use it.
    std::shared_ptr<Residency> _residency = std::make_shared<Residency>();
};

} // namespace engine
