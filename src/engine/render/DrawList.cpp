#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Rect boundsOf(const DrawList::Corners& corners) {
    const auto [left, right] = std::minmax({corners[0].at.x, corners[1].at.x, corners[2].at.x, corners[3].at.x});
    const auto [top, bottom] = std::minmax({corners[0].at.y, corners[1].at.y, corners[2].at.y, corners[3].at.y});
    return {left, top, right - left, bottom - top};
}

/// Below so many pixels, drawing without blending does not pay for a draw call of its own.
constexpr float OPAQUE_WORTH_A_BATCH = 64 * 64;

bool worthABatch(const Rect& opaque) {
    return opaque.width * opaque.height >= OPAQUE_WORTH_A_BATCH;
}

/// Level and unscaled, with every texel's centre on a pixel's: smoothing would sample each texel on its own anyway.
bool exactOnPixels(const DrawList::Corners& corners) {
    const Point offset = corners[0].at - corners[0].texel;
    return std::ranges::all_of(corners,
                               [&](const DrawList::Vertex& corner) { return corner.at - corner.texel == offset; }) &&
           offset.x == std::round(offset.x) && offset.y == std::round(offset.y);
}

} // namespace

void DrawList::clear() {
    _quads.clear();
    _batches.clear();
    _effects.clear();
}

std::size_t DrawList::addEffects(Effects effects) {
    _effects.push_back(std::move(effects));
    return _effects.size() - 1;
}

void DrawList::addQuad(const Corners& corners, const std::shared_ptr<const TexturePage>& page, BlendMode blend,
                       std::size_t effects, bool opaque) {
    const Rect bounds = boundsOf(corners).intersection(_effects[effects].clip);
    if (bounds.empty())
        return;
    opaque = opaque && !_effects[effects].mask;
    const bool exact = page && exactOnPixels(corners);

    const std::size_t number = batchToJoin(page.get(), blend, effects, bounds, opaque).value_or(_batches.size());
    if (number == _batches.size())
        _batches.push_back({page, blend, effects, bounds, opaque, exact});
    Batch& batch = _batches[number];
    batch.bounds = batch.bounds.united(bounds);
    batch.opaque = batch.opaque && opaque;
    batch.exact = batch.exact && exact;
    ++batch.quadCount;
    _quads.push_back({corners, number});
}

std::optional<std::size_t> DrawList::batchToJoin(const TexturePage* page, BlendMode blend, std::size_t effects,
                                                 const Rect& bounds, bool opaque) const {
    // A quad may sink below whatever it does not touch. So the rows of a list, each with its picture and its text,
    // come to one batch of pictures and one of texts. A small opaque quad is blended with the rest rather than cost a
    // draw call, and a large one keeps a batch of its own.
    for (std::size_t number = _batches.size(); number-- > 0;) {
        const Batch& batch = _batches[number];
        if (batch.page.get() == page && batch.blend == blend && batch.effects == effects &&
            (batch.opaque == opaque || !worthABatch(opaque ? bounds : batch.bounds)))
            return number;
        if (batch.bounds.intersects(bounds))
            break;
    }
    return std::nullopt;
}

void DrawList::moveBy(Point offset) {
    const auto moved = [offset](Rect rect) {
        return Rect{rect.x + offset.x, rect.y + offset.y, rect.width, rect.height};
    };
    for (Quad& quad : _quads)
        for (Vertex& corner : quad.corners)
            corner.at = corner.at + offset;
    for (Batch& batch : _batches)
        batch.bounds = moved(batch.bounds);
    for (Effects& effects : _effects) {
        effects.clip = moved(effects.clip);
        if (effects.mask)
            effects.mask->toTexel = effects.mask->toTexel * Matrix::translation(offset * -1);
    }
}

Rect DrawList::pixelsHiddenBy(const Corners& corners) {
    const Point first = corners[0].at;
    const Point last = corners[2].at;
    if (corners[1].at != Point{last.x, first.y} || corners[3].at != Point{first.x, last.y})
        return {};
    constexpr float MARGIN = 1.0F / 64;
    const auto [left, right] = std::minmax(first.x, last.x);
    const auto [top, bottom] = std::minmax(first.y, last.y);
    const float x = std::floor(left + MARGIN - 0.5F) + 1;
    const float y = std::floor(top + MARGIN - 0.5F) + 1;
    return {x, y, std::ceil(right - MARGIN - 0.5F) - x, std::ceil(bottom - MARGIN - 0.5F) - y};
}

Rect DrawList::bounds() const {
    Rect all = _batches.empty() ? Rect{} : _batches.front().bounds;
    for (const Batch& batch : _batches)
        all = all.united(batch.bounds);
    return all;
}

} // namespace engine
