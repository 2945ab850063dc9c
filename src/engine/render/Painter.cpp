#include "engine/render/Painter.h"

#include "engine/render/Texture.h"
#include "engine/render/TexturePage.h"

namespace engine {

namespace {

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
    if (!texture.texels().empty())
        addQuad(texture.page(), texture.texels(), texture.trimmed(place), state, tint, texture.opaque());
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
    const DrawList::Corners corners{{
        {matrix.apply(place.topLeft()), texels.topLeft(), colour},
        {matrix.apply(Point{place.right(), place.y}), {texels.right(), texels.y}, colour},
        {matrix.apply(Point{place.right(), place.bottom()}), {texels.right(), texels.bottom()}, colour},
        {matrix.apply(Point{place.x, place.bottom()}), {texels.x, texels.bottom()}, colour},
    }};
    const bool ownBlending = state.blend == BlendMode::Screen || state.blend == BlendMode::Erase;
    const Level& level = _levels.back();
    level.list->addQuad(corners, page, ownBlending ? state.blend : BlendMode::Normal, level.effects,
                        opaque && !ownBlending && colour.a == 255);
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
        _layers.push_back(std::make_unique<Layer>(Layer{
            .page = std::make_shared<TexturePage>(static_cast<int>(_target.width), static_cast<int>(_target.height))}));
    Layer& layer = *_layers[_layersUsed];
    layer.draft.clear();
    _levels.push_back({&layer.draft, layer.draft.addEffects({.clip = layer.page->area()}), _layersUsed++});
}

const DrawList& Painter::settle(Layer& layer) {
    versionsOf(layer.draft, layer.draftVersions);
    const auto edits = layer.page->edits();
    const auto* held = edits.size() == 1 ? std::get_if<DrawList>(edits.data()) : nullptr;
    if (held && *held == layer.draft && layer.versions == layer.draftVersions)
        return *held;
    DrawList& list = layer.page->startOver();
    std::swap(list, layer.draft);
    std::swap(layer.versions, layer.draftVersions);
    return list;
}

void Painter::popLayer(const DropShadow& shadow, const DrawState& state) {
    Layer& held = *_layers[_levels.back().layer];
    _levels.pop_back();
    const Rect drawn = settle(held).bounds();
    const std::shared_ptr<const TexturePage> layer = held.page;

    // Two faint copies a little apart make the soft edge; where both lie they come to the shadow's opacity.
    const float faint = 1 - std::sqrt(1 - shadow.alpha);
    const float pixelsPerPoint = std::hypot(state.matrix.a, state.matrix.b);
    for (const float side : {-0.5F, 0.5F}) {
        const Point offset = (shadow.offset + Point{shadow.blur, shadow.blur} * side) * pixelsPerPoint;
        addQuad(layer, drawn, drawn, {.matrix = Matrix::translation(offset), .alpha = faint}, BLACK);
    }
    addQuad(layer, drawn, drawn, {}, WHITE);
}

} // namespace engine
