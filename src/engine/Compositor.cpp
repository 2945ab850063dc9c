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

/// Where what a list shows on a target of so many pixels begins: at its last quad that hides the whole target, with
/// the batch that draws that quad and the first of the versions that `versionsOf` gives for that batch. Nothing below
/// it can be seen, as no later quad can sink below a batch that it overlaps.
struct Seen {
    std::size_t quad = 0;
    std::size_t batch = 0;
    std::size_t version = 0;
};

Seen seenOf(const DrawList& list, Size pixels) {
    const Rect target{0, 0, pixels.width, pixels.height};
    const std::span<const DrawList::Quad> quads = list.quads();
    const std::span<const DrawList::Batch> batches = list.batches();
    for (std::size_t number = quads.size(); number-- > 0;) {
        const DrawList::Batch& batch = batches[quads[number].batch];
        if (!batch.opaque || DrawList::pixelsHiddenBy(quads[number].corners)
                                     .intersection(list.effects(batch.effects).clip)
                                     .intersection(target) != target)
            continue;
        Seen seen{number, quads[number].batch};
        for (const DrawList::Batch& below : batches.first(seen.batch)) {
            const auto& mask = list.effects(below.effects).mask;
            seen.version += (below.page ? 1 : 0) + (mask && mask->page ? 1 : 0);
        }
        return seen;
    }
    return {};
}

/// The pictures of what a cover hides go up beside the frames all the same, as they do where a frame under the cover
/// is drawn, so that they are there when it lifts.
void preloadCovered(const DrawList& list, Size pixels, Residency& residency) {
    for (const DrawList::Batch& batch : list.batches().first(seenOf(list, pixels).batch)) {
        const auto& mask = list.effects(batch.effects).mask;
        for (const std::shared_ptr<const TexturePage>* page : {&batch.page, mask ? &mask->page : nullptr})
            if (page && *page && (*page)->loader())
                residency.preload(Texture{*page});
    }
}

/// Whether two lists, with the versions of their pages, draw the same from where each is seen.
bool looksAlike(const DrawList& list, std::span<const PageVersion> versions, const DrawList& other,
                std::span<const PageVersion> otherVersions, Size pixels) {
    const Seen seen = seenOf(list, pixels);
    const Seen otherSeen = seenOf(other, pixels);
    const auto quads = list.quads().subspan(seen.quad);
    const auto otherQuads = other.quads().subspan(otherSeen.quad);
    const auto batches = list.batches().subspan(seen.batch);
    const auto otherBatches = other.batches().subspan(otherSeen.batch);
    const auto sameQuad = [&](const DrawList::Quad& one, const DrawList::Quad& another) {
        return one.corners == another.corners && one.batch - seen.batch == another.batch - otherSeen.batch;
    };
    // How many quads a batch holds, and where, is for the quads to say.
    const auto sameBatch = [&](const DrawList::Batch& one, const DrawList::Batch& another) {
        return one.page == another.page && one.blend == another.blend && one.opaque == another.opaque &&
               one.exact == another.exact && list.effects(one.effects) == other.effects(another.effects);
    };
    return std::ranges::equal(quads, otherQuads, sameQuad) && std::ranges::equal(batches, otherBatches, sameBatch) &&
           std::ranges::equal(versions.subspan(seen.version), otherVersions.subspan(otherSeen.version));
}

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
    if (sameAsShown(pixels)) {
        preloadCovered(_list, pixels, *_residency);
        return false;
    }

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
    // What changed below a cover over the whole window cannot be seen.
    return shownBy && shownBy == _renderer().context().lock() && pixels == _shownSize &&
           looksAlike(_list, _versions, _shown, _shownVersions, pixels);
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
