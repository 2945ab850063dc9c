/*
 * Works out rectangles by their edges, which `between` turns back into a place and a size, and
 * inverts affine transforms.
 */
#include "engine/core/Geometry.h"

#include <algorithm>

namespace engine {

namespace {

Rect between(float left, float top, float right, float bottom) {
    return {left, top, right - left, bottom - top};
}

} // namespace

Rect Rect::intersection(const Rect& other) const {
    const Rect shared = between(std::max(x, other.x), std::max(y, other.y), std::min(right(), other.right()),
                                std::min(bottom(), other.bottom()));
    // Spans 0 to 10 and 20 to 30 give left 20 and right 10, a width of -10; such a result becomes
    // the zero rectangle.
    return shared.empty() ? Rect{} : shared;
}

Rect Rect::united(const Rect& other) const {
    return between(std::min(x, other.x), std::min(y, other.y), std::max(right(), other.right()),
                   std::max(bottom(), other.bottom()));
}

Rect Matrix::apply(const Rect& rect) const {
    const Point p = apply(rect.topLeft());
    const Point q = apply(Point{rect.right(), rect.y});
    const Point r = apply(Point{rect.x, rect.bottom()});
    const Point s = apply(Point{rect.right(), rect.bottom()});
    // A turn or a flip can make any corner the outermost, so all four are compared.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [top, bottom] = std::minmax({p.y, q.y, r.y, s.y});
    return between(left, top, right, bottom);
}

std::optional<Matrix> Matrix::inverse() const {
    const float det = a * d - b * c;
    if (det == 0)
        return std::nullopt;
    // Doubling and then moving by 10 in x has det 4, so the inverse tx is -20 / 4 = -5.
    return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace engine
