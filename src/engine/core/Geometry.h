#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace engine {

/// Turns degrees into the radians that the display tree works in. Positive angles turn clockwise.
constexpr float radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}
constexpr float degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

/// A place or a movement, in points. The y axis points down.
struct Point {
    float x = 0;
    float y = 0;

    [[nodiscard]] float length() const { return std::hypot(x, y); }

    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle. It holds its left and top edges but not its right and bottom ones.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    [[nodiscard]] constexpr float right() const { return x + width; }
    [[nodiscard]] constexpr float bottom() const { return y + height; }
    [[nodiscard]] constexpr Point topLeft() const { return {x, y}; }
    [[nodiscard]] constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr Size size() const { return {width, height}; }
    [[nodiscard]] constexpr bool empty() const { return width <= 0 || height <= 0; }
    [[nodiscard]] constexpr bool contains(Point p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    [[nodiscard]] bool intersects(const Rect& other) const { return !intersection(other).empty(); }
    [[nodiscard]] Rect intersection(const Rect& other) const;
    [[nodiscard]] Rect united(const Rect& other) const;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static constexpr Matrix translation(Point by) { return {.tx = by.x, .ty = by.y}; }
    static constexpr Matrix scaling(float x, float y) { return {.a = x, .d = y}; }

    [[nodiscard]] constexpr Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright rectangle around the transformed one.
    [[nodiscard]] Rect apply(const Rect& rect) const;
    /// None when the transform squashes the plane flat.
    [[nodiscard]] std::optional<Matrix> inverse() const;

    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;

    /// The transform that applies `inner` first and `outer` second.
    friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                outer.a * inner.tx + outer.c * inner.ty + outer.tx,
                outer.b * inner.tx + outer.d * inner.ty + outer.ty};
    }
};

} // namespace engine
