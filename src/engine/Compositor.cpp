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

void Compositor::preload(const Texture& picture) {
    _toPreload.push_back(picture.page());
}

void Compositor::keep(const std::vector<Texture>& pictures) {
    _kept.clear();
    for (const Texture& picture : pictures) {
        const std::shared_ptr<const TexturePage>& page = picture.page();
        if (!page || !page->loader() || kept(*page))
            continue;
        _kept.emplace_back(page);
        preloadOnce(page);
    }
    _keptAnew = true;
}

void Compositor::keepAlways(const Texture& picture) {
    if (picture.empty() || !picture.page()->loader())
        return;
    _keptAlways.emplace_back(picture.page());
    preloadOnce(picture.page());
}

void Compositor::preloadOnce(const std::shared_ptr<const TexturePage>& page) {
    if (page->copy().begun || std::ranges::any_of(_toPreload, [&page](const std::weak_ptr<const TexturePage>& queued) {
            return queued.lock() == page;
        }))
        return;
    _toPreload.emplace_back(page);
}

bool Compositor::kept(const TexturePage& page) const {
    const auto isPage = [&page](const std::weak_ptr<const TexturePage>& one) { return one.lock().get() == &page; };
    return std::ranges::any_of(_kept, isPage) || std::ranges::any_of(_keptAlways, isPage);
}

void Compositor::placeScreen(const Rect& box, Colour around) {
    _screenBox = box;
    _around = around;
    _recordedSize = {}; // The list looks otherwise, although the display tree has not changed.
    showAnew();
}

bool Compositor::show(Size pixels) {
    Renderer& renderer = _renderer();
    ++_frames;
    if (stillShown(pixels)) {
#ifndef NDEBUG
        record(pixels);
#endif
        noteDrawn(_shownVersions);
        letGoUnwanted();
        uploadDecoded(renderer);
        return false;
    }
    record(pixels);
    noteDrawn(_versions);
    // Before anything more goes up, so that what the last screen drew and this one does not is gone first.
    letGoUnwanted();
    uploadDecoded(renderer);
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
        preloadOnce(page);
    return true;
}

void Compositor::noteDrawn(std::span<const PageVersion> pages) {
    const Seconds now = _runtime.scheduler().now();
    for (const PageVersion& shown : pages) {
        TexturePage::Copy& copy = shown.page->copy();
        copy.drawnAt = now;
        copy.drawnIn = _frames;
        if (shown.page->loader())
            listInDriver(*shown.page);
    }
}

void Compositor::listInDriver(const TexturePage& page) {
    // A page that has gone may have left its address to another.
    auto [listed, added] = _inDriver.try_emplace(&page);
    if (added || listed->second.expired())
        listed->second = page.weak_from_this();
}

void Compositor::letGoUnwanted() {
    const Seconds now = _runtime.scheduler().now();
    const bool atOnce = std::exchange(_keptAnew, false);
    // A page on its way up is wanted as much as one that is drawn.
    for (const std::weak_ptr<const TexturePage>& queued : _toPreload)
        if (const auto page = queued.lock()) {
            page->copy().drawnAt = now;
            page->copy().drawnIn = _frames;
            listInDriver(*page);
        }
    if (!atOnce && now < _nextLook)
        return;
    _nextLook = now + LOOK_EVERY;
    std::erase_if(_inDriver, [&](const auto& listed) {
        const auto page = listed.second.lock();
        if (!page)
            return true;
        TexturePage::Copy& copy = page->copy();
        if (!copy.texture || copy.drawnIn == _frames || kept(*page) || (!atOnce && now - copy.drawnAt < LET_GO_AFTER))
            return false;
        copy = {.released = true};
        return true;
    });
}

void Compositor::uploadDecoded(Renderer& renderer) {
    // Handed to the decoder only now, so that a game that is ticked but never drawn decodes nothing. One page goes up a
    // frame, and a large one in bands over several as the decoder gets them ready, so that no frame stalls over
    // uploads or waits for the decoder; a page that is drawn sooner is finished as it is drawn.
    bool uploaded = false;
    std::erase_if(_toPreload, [this, &renderer, &uploaded](const std::weak_ptr<const TexturePage>& wanted) {
        const auto page = wanted.lock();
        if (!page || page->copy().begun)
            return true;
        TexturePage::Copy& copy = page->copy();
        if (!copy.decoding && page->loader()) {
            copy.decoding = _decoder.decode(page->loader(), page->bands());
            return false;
        }
        if (uploaded || (copy.decoding && !copy.decoding->ready()))
            return false;
        uploaded = true;
        return renderer.upload(*page, UPLOAD_PIXELS);
    });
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
    return _renderer().capture(list, area.size(), STAGE_COLOUR);
}

void Compositor::listPagesOf(const DrawList& list) {
    versionsOf(list, _captured);
    for (const PageVersion& drawn : _captured)
        if (drawn.page->loader())
            listInDriver(*drawn.page);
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
