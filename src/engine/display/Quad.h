#pragma once

#include "engine/core/Colour.h"
#include "engine/display/DisplayObject.h"

namespace engine {

/// A rectangle of one colour: a cover, a dim layer or, at alpha 0, a place to touch.
class Quad : public DisplayObject {
public:
    explicit Quad(Size size, Colour colour = WHITE) : _size(size), _colour(colour) {}

    /// Before scaling.
    [[nodiscard]] Size size() const { return _size; }
    void setSize(Size size) { assign(_size, size); }

    [[nodiscard]] Colour colour() const { return _colour; }
    void setColour(Colour colour) { assign(_colour, colour); }

    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override { return transform.apply(area()); }

protected:
    [[nodiscard]] Rect area() const { return {0, 0, _size.width, _size.height}; }
    void draw(Painter& painter, const DrawState& state) const override;

private:
    Size _size;
    Colour _colour;
};

} // namespace engine
