#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Filter.h"

#include <memory>
#include <optional>

namespace engine {

class TexturePage;

/// One picture, recorded as quads in the pixels of its target and gathered into as few batches as can be. Recording
/// needs no graphics context, and a list that is cleared and filled again keeps its memory.
class DrawList {
public:
    struct Vertex {
        Point at;
        Point texel;
        Pixel colour; ///< Premultiplied. With opacity 0 it adds light, so additive quads need no batch of their own.

        friend bool operator==(const Vertex&, const Vertex&) = default;
    };

    /// Clockwise from the top left.
    using Corners = std::array<Vertex, 4>;

    struct Quad {
        Corners corners;
        std::size_t batch;

        friend bool operator==(const Quad&, const Quad&) = default;
    };

    /// A picture whose opacity multiplies that of whatever is drawn.
    struct Mask {
        std::shared_ptr<const TexturePage> page;
        Matrix toTexel; ///< From the target's pixels.
        Rect texels;

        friend bool operator==(const Mask&, const Mask&) = default;
    };

    /// What the containers around a quad do to it.
    struct Effects {
        Rect clip;
        std::optional<ColourMatrix> recolour;
        std::optional<Mask> mask;

        friend bool operator==(const Effects&, const Effects&) = default;
    };

    /// The quads of one draw call.
    struct Batch {
        std::shared_ptr<const TexturePage> page; ///< None for plain colour.
        BlendMode blend;
        std::size_t effects;
        Rect bounds;
        bool opaque; ///< Every quad hides what lies below it, so the batch is drawn without blending.
        bool exact;  ///< Every quad lays its texels on pixels one to one, so they need no smoothing. Quads that
                     ///< need it still join the batch, which then smooths them all, so that this costs no draw call.
        std::size_t quadCount = 0;

        friend bool operator==(const Batch&, const Batch&) = default;
    };

    void clear();

    /// The same quads from the same pages with the same effects. Whether the pages still hold the same pixels is for
    /// their versions to say.
    friend bool operator==(const DrawList&, const DrawList&) = default;

    /// Returns the number by which quads refer to the effects.
    std::size_t addEffects(Effects effects);
    /// A quad that lies wholly outside the clip of its effects is dropped. An opaque one hides what lies below it
    /// (a mask makes it translucent again); it is drawn without blending where that is worth a batch.
    void addQuad(const Corners& corners, const std::shared_ptr<const TexturePage>& page, BlendMode blend,
                 std::size_t effects, bool opaque = false);

    /// Shifts everything, clips and masks included, as for a target whose corner lies elsewhere.
    void moveBy(Point offset);

    [[nodiscard]] std::span<const Quad> quads() const { return _quads; }
    [[nodiscard]] std::span<const Batch> batches() const { return _batches; }
    [[nodiscard]] const Effects& effects(std::size_t number) const { return _effects[number]; }
    /// Around everything that was drawn.
    [[nodiscard]] Rect bounds() const;
    /// The whole pixels whose centres a level quad covers, well inside its edges; none where it is not level.
    [[nodiscard]] static Rect pixelsHiddenBy(const Corners& corners);

private:
    [[nodiscard]] std::optional<std::size_t> batchToJoin(const TexturePage* page, BlendMode blend, std::size_t effects,
                                                         const Rect& bounds, bool opaque) const;

    std::vector<Quad> _quads;
    std::vector<Batch> _batches;
    std::vector<Effects> _effects;
};

} // namespace engine
