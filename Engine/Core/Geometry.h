#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

namespace Engine {

constexpr float DEGREES_PER_RADIAN = 180 / std::numbers::pi_v<float>;

// y points up.
struct Vec2 {
    float x = 0, y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    float length() const { return std::hypot(x, y); }
    // In degrees, anticlockwise from the x axis.
    float angle() const { return std::atan2(y, x) * DEGREES_PER_RADIAN; }
};

struct Size {
    float width = 0, height = 0;

    constexpr bool operator==(const Size&) const = default;
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return origin() + size().centre(); }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    Rect intersection(const Rect& other) const;
};

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    constexpr bool operator==(const Color&) const = default;
    // The same colour, with its alpha multiplied by a share from 0 to 1.
    constexpr Color faded(float share) const { return {r, g, b, static_cast<uint8_t>(a * share + 0.5f)}; }
    constexpr Color operator*(Color o) const {
        return {uint8_t(r * o.r / 255), uint8_t(g * o.g / 255), uint8_t(b * o.b / 255),
                uint8_t(a * o.a / 255)};
    }
};

constexpr Color WHITE{255, 255, 255};
constexpr Color BLACK{0, 0, 0};
constexpr Color TRANSPARENT{0, 0, 0, 0};

// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

    Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
    // The upright box round the mapped corners.
    Rect apply(const Rect& rect) const;
    Transform operator*(const Transform& inner) const;
    // Nothing if the map flattens the plane.
    std::optional<Transform> inverse() const;
};

} // namespace Engine
