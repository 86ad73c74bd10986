#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Every position is in canvas units (origin at the centre, y up). Rules that think in world units multiply by this.
inline constexpr float UNIT = 100.f;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::hypot(x, y); }
};

/// An offset given in world units.
constexpr Vec2 Units(float x, float y) {
    return {x * UNIT, y * UNIT};
}

constexpr float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.f) : 0.f;  // written so that NaN gives 0
}

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// Goes straight toward `to` by at most `step`, landing on it when it is nearer than that.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step);

/// The point at `t` of the quadratic curve from `from` to `to` that bends toward `control`.
constexpr Vec2 QuadraticCurve(Vec2 from, Vec2 control, Vec2 to, float t) {
    return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 centre, Vec2 size) { return {centre - size / 2, centre + size / 2}; }

    constexpr Vec2 Centre() const { return (min + max) / 2; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr Rect Grown(float by) const { return {min - Vec2{by, by}, max + Vec2{by, by}}; }
    constexpr Rect Intersection(Rect other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr bool Overlaps(Rect other) const { return !Intersection(other).IsEmpty(); }
    constexpr bool operator==(const Rect&) const = default;
};

/// A 2-D transform: p -> (a p.x + c p.y, b p.x + d p.y) + offset.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1;
    Vec2 offset;

    /// Scales, then turns counter-clockwise by `degrees`, then moves.
    static Affine Of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

    constexpr Vec2 operator()(Vec2 p) const { return Vec2{a * p.x + c * p.y, b * p.x + d * p.y} + offset; }
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const;
    /// None for a transform that flattens everything (a scale of 0).
    std::optional<Affine> Inverse() const;
    /// The upright box around a transformed rectangle.
    Rect Bounds(Rect rect) const;
};

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), std::uint8_t(alpha * 255)};
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color Faded(float factor) const { return {r, g, b, std::uint8_t(a * Clamp01(factor) + 0.5f)}; }
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{};
inline constexpr Color CLEAR{0, 0, 0, 0};

Color Lerp(Color from, Color to, float t);

}  // namespace engine
