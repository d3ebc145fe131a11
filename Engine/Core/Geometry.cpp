/*
 * Holds the longer rectangle and affine map calculations, on which drawing, clipping and input
 * mapping rest.
 */
#include "Engine/Core/Geometry.h"

#include <algorithm>

namespace Engine {

// Boxes that don't meet give a size of 0, never a negative one.
Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x), bottom = std::max(y, other.y);
    return {left, bottom, std::max(std::min(right(), other.right()) - left, 0.f),
            std::max(std::min(top(), other.top()) - bottom, 0.f)};
}

Rect Transform::apply(const Rect& rect) const {
    // Negative parts of the two edges move the corner: a width of 10 under xAxis (-1, 0) gives a
    // box from -10 to 0.
    const Vec2 corner = apply(rect.origin()), across = xAxis * rect.width, up = yAxis * rect.height;
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

// `inner` is applied first. Its axes are directions, so they skip this map's origin.
Transform Transform::operator*(const Transform& inner) const {
    const Transform linear{xAxis, yAxis, {}};
    return {linear.apply(inner.xAxis), linear.apply(inner.yAxis), apply(inner.origin)};
}

std::optional<Transform> Transform::inverse() const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // Also turns away infinite, NaN and vanishingly small determinants.
    if (!std::isnormal(determinant))
        return std::nullopt;
    Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // Works because the result's own origin is still zero here.
    result.origin = -result.apply(origin);
    return result;
}

} // namespace Engine
