#pragma once

#include "engine/core/Colour.h"
#include "engine/core/Geometry.h"
#include "engine/render/Bands.h"
#include "engine/render/BlendMode.h"
#include "engine/render/TexturePage.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {

class Texture;
struct DropShadow;
struct Filter;

/// What an object inherits from those around it as it is drawn.
struct DrawState {
    Matrix matrix; ///< To the pixels of the target.
    float alpha = 1;
    BlendMode blend = BlendMode::Normal;
};

/// What display objects draw with. It only records, into a `DrawList`, so it works without a graphics context.
/// Every push needs its pop, and they nest.
class Painter {
public:
    /// Starts an empty list for a target of so many pixels. A painter that is used again allocates nothing.
    void begin(DrawList& list, Size target);

    /// Stretches the picture, multiplied by the tint, over a place.
    void drawImage(const Texture& texture, const Rect& place, const DrawState& state, Colour tint = WHITE);
    void fillRect(const Rect& place, const DrawState& state, Colour colour);
    /// Blends the corners' colours smoothly across the shape that they go round, as the triangles from the first
    /// corner to the second and third, and to the third and fourth. A triangle repeats its last corner.
    void fillPatch(const std::array<Point, 4>& corners, const std::array<Colour, 4>& colours, const DrawState& state);

    /// Limits drawing to the upright rectangle around a transformed one.
    void pushClip(const Rect& local, const Matrix& matrix);
    void popClip() { _levels.pop_back(); }

    /// Limits drawing to the opaque parts of a picture at a place.
    void pushMask(const Texture& mask, const Rect& place, const Matrix& matrix);
    void popMask() { _levels.pop_back(); }

    /// Both take the same filter, and the state is that of the object which has it.
    void pushFilter(const Filter& filter);
    void popFilter(const Filter& filter, const DrawState& state);

    /// Adds the pages that the layers of the list begun last were drawn from, which the list itself does not name.
    void addLayerSources(std::vector<PageVersion>& into) const;

private:
    /// Where quads go for the moment, and under which of that list's effects.
    struct Level {
        DrawList* list;
        std::size_t effects;
        std::size_t layer = 0;
    };

    template <typename Change>
    void pushEffects(Change change);
    void pushLayer();
    void popLayer(const DropShadow& shadow, const DrawState& state);
    /// An opaque picture stays so only under a whole, opaque tint and normal blending.
    void addQuad(const std::shared_ptr<const TexturePage>& page, const Rect& texels, const Rect& place,
                 const DrawState& state, Colour tint, bool opaque = false);
    void addCorners(const DrawList::Corners& corners, const std::shared_ptr<const TexturePage>& page,
                    const DrawState& state, bool opaque);

    /// A page for what is drawn aside first, no larger than what it holds needs. It is drawn into anew only when
    /// what it holds changes, so a shadow that stands still costs a few quads a frame and not a page. It is laid down
    /// in pieces around what it holds, so that its empty stretches cost nothing.
    struct Layer {
        std::shared_ptr<TexturePage> page;
        Point origin;                      ///< Where the page's corner lies on the target.
        Rect drawn;                        ///< Of the page, around what it holds, in whole pixels.
        std::vector<PageVersion> versions; ///< Of the pages that the page's list draws from.
        std::vector<Rect> pieces;          ///< In the page's pixels.
        DrawList draft;
        std::vector<PageVersion> draftVersions;
        std::vector<bool> cells;
    };

    /// Brings the layer's page, origin and pieces up to what it holds now.
    static void settle(Layer& layer);

    Size _target;
    std::vector<Level> _levels;
    std::vector<std::unique_ptr<Layer>> _layers; ///< Each in its place, since the levels point into their drafts.
    std::size_t _layersUsed = 0;
    std::vector<Band> _bands; ///< Of the picture being drawn, cut around its opaque inside.
};

} // namespace engine
