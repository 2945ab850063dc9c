#include "engine/render/Painter.h"

#include "engine/render/Texture.h"
#include "engine/render/TexturePage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

/// The side of the squares in which a layer's pieces are measured, and the step by which its page grows.
constexpr float LAYER_CELL = 16;
constexpr float LAYER_STEP = 32;

float steppedUp(float pixels) {
    return std::ceil(pixels / LAYER_STEP) * LAYER_STEP;
}

/// A page grows in steps and is kept until it is a step too large, so a layer whose content moves a little makes no
/// page anew.
bool fits(Size needed, const TexturePage& page) {
    const Size size = page.area().size();
    return needed.width <= size.width && needed.height <= size.height &&
           size.width <= steppedUp(needed.width) + LAYER_STEP && size.height <= steppedUp(needed.height) + LAYER_STEP;
}

/// Rectangles of whole cells, none over another, that hold every quad of the list with a pixel to spare.
void cover(const DrawList& list, Size area, std::vector<bool>& cells, std::vector<Rect>& pieces) {
    const auto columns = static_cast<std::size_t>(std::ceil(area.width / LAYER_CELL));
    const auto rows = static_cast<std::size_t>(std::ceil(area.height / LAYER_CELL));
    const auto cellOf = [](float pixels, std::size_t count) {
        return std::min(static_cast<std::size_t>(std::max(0.0F, pixels / LAYER_CELL)), count - 1);
    };
    cells.assign(columns * rows, false);
    for (const DrawList::Quad& quad : list.quads()) {
        const auto [left, right] =
            std::minmax({quad.corners[0].at.x, quad.corners[1].at.x, quad.corners[2].at.x, quad.corners[3].at.x});
        const auto [top, bottom] =
            std::minmax({quad.corners[0].at.y, quad.corners[1].at.y, quad.corners[2].at.y, quad.corners[3].at.y});
        for (std::size_t row = cellOf(top - 1, rows); row <= cellOf(bottom + 1, rows); ++row)
            for (std::size_t column = cellOf(left - 1, columns); column <= cellOf(right + 1, columns); ++column)
                cells[row * columns + column] = true;
    }

    // Each run of cells in a row lengthens the piece that ends just above it, if one is as wide.
    pieces.clear();
    for (std::size_t row = 0; row < rows; ++row) {
        const float y = static_cast<float>(row) * LAYER_CELL;
        for (std::size_t column = 0; column < columns;) {
            if (!cells[row * columns + column]) {
                ++column;
                continue;
            }
            const std::size_t first = column;
            while (column < columns && cells[row * columns + column])
                ++column;
            const Rect run{static_cast<float>(first) * LAYER_CELL, y, static_cast<float>(column - first) * LAYER_CELL,
                           LAYER_CELL};
            const auto above = std::find_if(pieces.begin(), pieces.end(), [&run](const Rect& piece) {
                return piece.x == run.x && piece.width == run.width && piece.bottom() == run.y;
            });
            if (above == pieces.end())
                pieces.push_back(run);
            else
                above->height += LAYER_CELL;
        }
    }
    for (Rect& piece : pieces)
        piece = piece.intersection({0, 0, area.width, area.height});
}

Pixel vertexColour(Colour tint, const DrawState& state) {
    const float alpha = tint.a * state.alpha;
    return Pixel::of({tint.r * alpha, tint.g * alpha, tint.b * alpha, state.blend == BlendMode::Add ? 0 : alpha});
}

/// The transform that lays one rectangle on another.
Matrix mapping(const Rect& from, const Rect& to) {
    return Matrix::translation(to.topLeft()) * Matrix::scaling(to.width / from.width, to.height / from.height) *
           Matrix::translation(from.topLeft() * -1);
}

} // namespace

void Painter::begin(DrawList& list, Size target) {
    _layers.resize(target == _target ? _layersUsed : 0);
    _layersUsed = 0;
    _target = target;
    list.clear();
    _levels.assign(1, {&list, list.addEffects({.clip = {0, 0, target.width, target.height}})});
}

void Painter::drawImage(const Texture& texture, const Rect& place, const DrawState& state, Colour tint) {
    const Rect& texels = texture.texels();
    if (texels.empty())
        return;
    const Rect whole = texture.trimmed(place);
    const Matrix& matrix = state.matrix;
    // Pieces that meet along a line share its ends only when the line stays level; turned, each meets its
    // neighbours corner to corner in squares of the grid, or a pixel on a seam might be drawn twice or not at all.
    const bool level = matrix.b == 0 && matrix.c == 0;
    const float across = whole.width / texels.width;
    const float down = whole.height / texels.height;
    const auto addPiece = [&](const Rect& piece, bool opaque = false) {
        addQuad(texture.page(), {texels.x + piece.x, texels.y + piece.y, piece.width, piece.height},
                {whole.x + piece.x * across, whole.y + piece.y * down, piece.width * across, piece.height * down},
                state, tint, opaque);
    };
    // Laid texel on pixel, nothing smooths the opaque inside, so it takes in the opaque pixel that lies around it.
    const auto insideAsLaid = [&] {
        const Point offset = matrix.apply(whole.topLeft()) - texels.topLeft();
        const bool exact = level && matrix.a == 1 && matrix.d == 1 && across == 1 && down == 1 &&
                           offset.x == std::round(offset.x) && offset.y == std::round(offset.y);
        const Rect& inside = texture.opaqueInside();
        return exact ? Rect{inside.x - 1, inside.y - 1, inside.width + 2, inside.height + 2}.intersection(
                           {0, 0, texels.width, texels.height})
                     : inside;
    };
    if (!texture.outlines().empty()) {
        // An opaque inside is drawn on its own, with the pieces of the outlines around it, only where the picture
        // lies level: the pieces meet its sides part way along, which only a level edge keeps free of seams. Turned,
        // the outlines are drawn whole.
        const Rect inside = texture.opaqueInside().empty() || !level ? Rect{} : insideAsLaid();
        if (inside.empty() || bandsAround(texture.outlines(), inside, _bands)) {
            const Pixel colour = vertexColour(tint, state);
            if (colour == Pixel{})
                return;
            for (const Band& outline : inside.empty() ? std::span{texture.outlines()} : std::span{_bands}) {
                DrawList::Corners corners{};
                for (std::size_t corner = 0; corner < outline.size(); ++corner) {
                    const Point at = outline[corner];
                    corners[corner] = {matrix.apply(Point{whole.x + at.x * across, whole.y + at.y * down}),
                                       texels.topLeft() + at, colour};
                }
                addCorners(corners, texture.page(), state, false);
            }
            if (!inside.empty())
                addPiece(inside, true);
            return;
        }
    }
    if (texture.pieces().empty() && texture.opaqueInside().empty())
        return addQuad(texture.page(), texels, whole, state, tint, texture.opaque());

    if (texture.pieces().empty()) {
        // Nine quads that meet corner to corner, of which the middle one hides what lies below it.
        const Rect inside = insideAsLaid();
        const std::array xs{0.0F, inside.x, inside.right(), texels.width};
        const std::array ys{0.0F, inside.y, inside.bottom(), texels.height};
        for (std::size_t row = 0; row < 3; ++row)
            for (std::size_t column = 0; column < 3; ++column) {
                const Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
                if (!piece.empty())
                    addPiece(piece, row == 1 && column == 1);
            }
        return;
    }
    const float cell = texture.pieceCell();
    for (const Rect& piece : texture.pieces()) {
        if (level || cell <= 0) {
            addPiece(piece);
            continue;
        }
        for (float y = piece.y; y < piece.bottom(); y += cell)
            for (float x = piece.x; x < piece.right(); x += cell)
                addPiece(Rect{x, y, cell, cell}.intersection(piece));
    }
}

void Painter::fillRect(const Rect& place, const DrawState& state, Colour colour) {
    addQuad(nullptr, {}, place, state, colour, true);
}

void Painter::addQuad(const std::shared_ptr<const TexturePage>& page, const Rect& texels, const Rect& place,
                      const DrawState& state, Colour tint, bool opaque) {
    const Pixel colour = vertexColour(tint, state);
    if (colour == Pixel{})
        return;
    const Matrix& matrix = state.matrix;
    addCorners({{
                   {matrix.apply(place.topLeft()), texels.topLeft(), colour},
                   {matrix.apply(Point{place.right(), place.y}), {texels.right(), texels.y}, colour},
                   {matrix.apply(Point{place.right(), place.bottom()}), {texels.right(), texels.bottom()}, colour},
                   {matrix.apply(Point{place.x, place.bottom()}), {texels.x, texels.bottom()}, colour},
               }},
               page, state, opaque && colour.a == 255);
}

void Painter::fillPatch(const std::array<Point, 4>& corners, const std::array<Colour, 4>& colours,
                        const DrawState& state) {
    DrawList::Corners patch{};
    for (std::size_t corner = 0; corner < corners.size(); ++corner)
        patch[corner] = {state.matrix.apply(corners[corner]), {}, vertexColour(colours[corner], state)};
    const auto pixel = [](const DrawList::Vertex& corner) { return corner.colour; };
    if (std::ranges::all_of(
            patch, [](const Pixel& colour) { return colour == Pixel{}; }, pixel))
        return;
    addCorners(patch, nullptr, state,
               std::ranges::all_of(
                   patch, [](const Pixel& colour) { return colour.a == 255; }, pixel));
}

void Painter::addCorners(const DrawList::Corners& corners, const std::shared_ptr<const TexturePage>& page,
                         const DrawState& state, bool opaque) {
    const bool ownBlending = state.blend == BlendMode::Screen || state.blend == BlendMode::Erase;
    const Level& level = _levels.back();
    level.list->addQuad(corners, page, ownBlending ? state.blend : BlendMode::Normal, level.effects,
                        opaque && !ownBlending);
}

template <typename Change>
void Painter::pushEffects(Change change) {
    DrawList& list = *_levels.back().list;
    DrawList::Effects effects = list.effects(_levels.back().effects);
    change(effects);
    _levels.push_back({&list, list.addEffects(std::move(effects))});
}

void Painter::pushClip(const Rect& local, const Matrix& matrix) {
    pushEffects([&](DrawList::Effects& effects) { effects.clip = effects.clip.intersection(matrix.apply(local)); });
}

void Painter::pushMask(const Texture& mask, const Rect& place, const Matrix& matrix) {
    pushEffects([&](DrawList::Effects& effects) {
        const auto toLocal = matrix.inverse();
        if (!toLocal || mask.texels().empty() || place.empty()) {
            effects.clip = {};
            return;
        }
        const Rect opaque = mask.trimmed(place);
        effects.clip = effects.clip.intersection(matrix.apply(opaque));
        effects.mask = {mask.page(), mapping(opaque, mask.texels()) * *toLocal, mask.texels()};
    });
}

void Painter::pushFilter(const Filter& filter) {
    if (const auto* matrix = std::get_if<ColourMatrix>(&filter))
        pushEffects([matrix](DrawList::Effects& effects) {
            effects.recolour = effects.recolour ? *effects.recolour * *matrix : *matrix;
        });
    else
        pushLayer();
}

void Painter::popFilter(const Filter& filter, const DrawState& state) {
    if (const auto* shadow = std::get_if<DropShadow>(&filter))
        popLayer(*shadow, state);
    else
        _levels.pop_back();
}

void Painter::pushLayer() {
    if (_layersUsed == _layers.size())
        _layers.push_back(std::make_unique<Layer>());
    Layer& layer = *_layers[_layersUsed];
    layer.draft.clear();
    _levels.push_back(
        {&layer.draft, layer.draft.addEffects({.clip = {0, 0, _target.width, _target.height}}), _layersUsed++});
}

void Painter::settle(Layer& layer) {
    // A clear pixel all round, so that the soft edge of a shadow finds nothing but the layer's own pixels.
    const Rect drawn = layer.draft.bounds();
    const Point origin{std::floor(drawn.x) - 1, std::floor(drawn.y) - 1};
    const Size needed{std::ceil(drawn.right()) + 1 - origin.x, std::ceil(drawn.bottom()) + 1 - origin.y};
    layer.draft.moveBy(origin * -1);
    layer.origin = origin;
    layer.drawn = {1, 1, needed.width - 2, needed.height - 2};
    versionsOf(layer.draft, layer.draftVersions);

    if (!layer.page || !fits(needed, *layer.page)) {
        layer.page = std::make_shared<TexturePage>(static_cast<int>(steppedUp(needed.width)),
                                                   static_cast<int>(steppedUp(needed.height)));
    } else {
        const auto edits = layer.page->edits();
        const auto* held = edits.size() == 1 ? std::get_if<DrawList>(edits.data()) : nullptr;
        if (held && *held == layer.draft && layer.versions == layer.draftVersions)
            return;
    }
    DrawList& list = layer.page->startOver();
    std::swap(list, layer.draft);
    std::swap(layer.versions, layer.draftVersions);
    cover(list, needed, layer.cells, layer.pieces);
}

void Painter::addLayerSources(std::vector<PageVersion>& into) const {
    for (std::size_t layer = 0; layer < _layersUsed; ++layer)
        into.insert(into.end(), _layers[layer]->versions.begin(), _layers[layer]->versions.end());
}

void Painter::popLayer(const DropShadow& shadow, const DrawState& state) {
    Layer& held = *_layers[_levels.back().layer];
    _levels.pop_back();
    settle(held);
    const std::shared_ptr<const TexturePage> layer = held.page;

    // Two faint copies a little apart make the soft edge; where both lie they come to the shadow's opacity.
    const float faint = 1 - std::sqrt(1 - shadow.alpha);
    const float pixelsPerPoint = std::hypot(state.matrix.a, state.matrix.b);
    for (const float side : {-0.5F, 0.5F}) {
        const Point offset = held.origin + (shadow.offset + Point{shadow.blur, shadow.blur} * side) * pixelsPerPoint;
        for (const Rect& piece : held.pieces)
            addQuad(layer, piece, piece, {.matrix = Matrix::translation(offset), .alpha = faint}, BLACK);
    }
    // The layer itself lies pixel on pixel, so it needs none of the clear ring.
    for (const Rect& piece : held.pieces) {
        const Rect inner = piece.intersection(held.drawn);
        addQuad(layer, inner, inner, {.matrix = Matrix::translation(held.origin)}, WHITE);
    }
}

} // namespace engine
