#include "engine/Compositor.h"

#include "engine/Runtime.h"
#include "engine/display/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

constexpr Colour STAGE_COLOUR = WHITE;

} // namespace

void Compositor::placeScreen(const Rect& box, Colour around) {
    _screenBox = box;
    _around = around;
    _recordedSize = {}; // The list looks otherwise, although the display tree has not changed.
    showAnew();
}

bool Compositor::show(Size pixels) {
    Renderer& renderer = _renderer();
    renderer.serve(_residency);
    ++_frames;
    if (stillShown(pixels)) {
#ifndef NDEBUG
        record(pixels);
#endif
        between(renderer, _shownVersions, true);
        return false;
    }
    record(pixels);
    between(renderer, _versions, false);
    _shownChanges = DisplayObject::changes();
    _shownEdits = TexturePage::allEdits();
    if (sameAsShown(pixels))
        return false;

    // Swapped rather than copied, so that a frame allocates nothing once the lists have grown.
    std::swap(_list, _shown);
    std::swap(_versions, _shownVersions);
    _shownSize = pixels;
    _shownBy = renderer.context();
    renderer.show(_shown, pixels, backgroundOf(pixels));
    for (const std::shared_ptr<const TexturePage>& page : renderer.passedOver())
        _residency->preload(Texture{page});
    return true;
}

void Compositor::between(Renderer& renderer, std::span<const PageVersion> pages, bool still) {
    const Seconds now = _runtime.scheduler().now();
    // Long enough for the driver to make a large texture before anything is due to move, where it cannot make them
    // aside.
    constexpr std::int64_t QUIET_TICKS = 4;
    const std::optional<std::int64_t> idle = _runtime.scheduler().idleTicks();
    _residency->drawnIn(pages, now, _frames);
    _residency->betweenFrames(
        [&renderer](const TexturePage& page, std::size_t pixels) { return renderer.upload(page, pixels); }, now,
        _frames, renderer.makesTexturesAside() || (still && (!idle || *idle >= QUIET_TICKS)));
}

bool Compositor::stillShown(Size pixels) const {
    const std::shared_ptr<const void> shownBy = _shownBy.lock();
    // The frame's own pages come first, and keep alive those that their layers were drawn from until they start
    // over, which changes their version: so every page is still there when it is asked.
    return shownBy && shownBy == _renderer().context().lock() && pixels == _shownSize &&
           DisplayObject::changes() == _shownChanges &&
           (TexturePage::allEdits() == _shownEdits ||
            std::all_of(_shownVersions.begin(), _shownVersions.end(),
                        [](const PageVersion& shown) { return shown.page->version() == shown.version; }));
}

bool Compositor::sameAsShown(Size pixels) const {
    const std::shared_ptr<const void> shownBy = _shownBy.lock();
    return shownBy && shownBy == _renderer().context().lock() && pixels == _shownSize && _list == _shown &&
           _versions == _shownVersions;
}

Bitmap Compositor::captureScreen(Size pixels) {
    record(pixels);
    listPagesOf(_list);
    _renderer().serve(_residency);
    return _renderer().capture(_list, pixels, backgroundOf(pixels));
}

Bitmap Compositor::captureStage(const Rect& area) {
    return capture(_runtime.stage(), Matrix{}, area);
}

Bitmap Compositor::captureObject(const DisplayObject& object, const Rect& area) {
    const Sprite* parent = object.parent();
    return capture(object, parent ? parent->stageMatrix() : Matrix{}, area);
}

Bitmap Compositor::capture(const DisplayObject& object, const Matrix& place, const Rect& area) {
    const Matrix shifted = Matrix::translation(area.topLeft() * -1);
    DrawList list;
    Painter painter;
    painter.begin(list, area.size());
    painter.pushClip({0, 0, STAGE_SIZE.width, STAGE_SIZE.height}, shifted);
    object.render(painter, {.matrix = shifted * place});
    painter.popClip();
    listPagesOf(list);
    _renderer().serve(_residency);
    return _renderer().capture(list, area.size(), STAGE_COLOUR);
}

void Compositor::listPagesOf(const DrawList& list) {
    versionsOf(list, _captured);
    _residency->listed(_captured);
}

void Compositor::record(Size pixels) {
    _painter.begin(_list, pixels);
    const Rect box = screenBox(pixels);
    const bool boxed = box != Rect{0, 0, pixels.width, pixels.height};
    if (boxed) {
        _painter.fillRect(box, {}, STAGE_COLOUR);
        _painter.pushClip(box, {});
    }
    for (const Stage* layer : {&_runtime.stage(), &_runtime.classic(), &_runtime.system()}) {
        const Size points = layer->size();
        layer->render(_painter, {Matrix::translation(box.topLeft()) *
                                 Matrix::scaling(box.width / points.width, box.height / points.height)});
    }
    if (boxed)
        _painter.popClip();
    versionsOf(_list, _versions);
    _painter.addLayerSources(_versions);
#ifndef NDEBUG
    checkCounted(pixels);
#endif
}

Rect Compositor::screenBox(Size pixels) const {
    return _screenBox.value_or(Rect{0, 0, pixels.width, pixels.height});
}

Colour Compositor::backgroundOf(Size pixels) const {
    return screenBox(pixels) == Rect{0, 0, pixels.width, pixels.height} ? STAGE_COLOUR : _around;
}

void Compositor::checkCounted(Size pixels) {
    if (DisplayObject::changes() == _recordedChanges && pixels == _recordedSize && !(_list == _recorded))
        throw std::logic_error("the display tree changed how it looks without counting the change");
    _recorded = _list;
    _recordedSize = pixels;
    _recordedChanges = DisplayObject::changes();
}

} // namespace engine
