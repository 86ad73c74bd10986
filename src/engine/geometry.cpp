/*
 * Does the less trivial arithmetic behind positions, transforms and colours. Transforms are built
 * from place, turn and scale, chained from child to parent, and inverted to bring a point back
 * into an object's own coordinates. Nothing here keeps state.
 */
#include "engine/geometry.h"

#include <charconv>
#include <numbers>

namespace engine {

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    // The test for 0 matters when `step` is negative, since the division would otherwise be 0 / 0.
    return distance <= step || distance == 0 ? to : Lerp(from, to, step / distance);
}

Affine Affine::Of(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position};
}

Affine Affine::operator*(const Affine& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b, a * inner.c + c * inner.d, b * inner.c + d * inner.d,
            (*this)(inner.offset)};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-10f) return std::nullopt;
    Affine inverse{d / determinant, -b / determinant, -c / determinant, a / determinant, {}};
    // The inverse's own offset is still zero here, so this call applies only its linear part to
    // the old offset.
    inverse.offset = -inverse(offset);
    return inverse;
}

Rect Affine::Bounds(Rect rect) const {
    const Vec2 size = rect.Size();
    // Absolute values keep turned sides from cancelling out: a 4 by 2 rectangle turned by 90
    // degrees gets a 2 by 4 box.
    return Rect::Around((*this)(rect.Centre()),
                        {std::abs(a) * size.x + std::abs(c) * size.y, std::abs(b) * size.x + std::abs(d) * size.y});
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12345g" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return Hex(value);
    Color color = Hex(value >> 8);
    color.a = std::uint8_t(value);
    return color;
}

Color Lerp(Color from, Color to, float t) {
    const auto mix = [t](std::uint8_t a, std::uint8_t b) { return std::uint8_t(Lerp(a, b, Clamp01(t)) + 0.5f); };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace engine
