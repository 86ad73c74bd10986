#pragma once

#include <cstdint>

#include "engine/geometry.h"

/// Arithmetic on pixels and on rows of them: the inner loops of the software path.
namespace platform::render {

/// 0xAARRGGBB with the colour already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = std::uint32_t;

inline constexpr Pixel OPAQUE_BLACK = 0xFF000000, OPAQUE_WHITE = 0xFFFFFFFF;

/// The weight that keeps all of a pixel.
inline constexpr unsigned WHOLE = 256;

constexpr unsigned Weight(float share) {
    return static_cast<unsigned>(engine::Clamp01(share) * WHOLE + 0.5f);
}

/// Stretches 0..255 to 0..`WHOLE`.
constexpr unsigned WeightOfByte(unsigned byte) {
    return byte + (byte >> 7);
}

constexpr Pixel Premultiplied(engine::Color c) {
    const auto scaled = [&](unsigned channel) { return (channel * c.a + 127) / 255; };
    return Pixel{c.a} << 24 | scaled(c.r) << 16 | scaled(c.g) << 8 | scaled(c.b);
}

/// Two channels at a time, each with a spare byte above it.
inline constexpr Pixel EVEN_CHANNELS = 0x00FF00FF;

constexpr Pixel Mix(Pixel from, Pixel to, unsigned weight) {
    const unsigned rest = WHOLE - weight;
    const Pixel even = (from & EVEN_CHANNELS) * rest + (to & EVEN_CHANNELS) * weight;
    const Pixel odd = (from >> 8 & EVEN_CHANNELS) * rest + (to >> 8 & EVEN_CHANNELS) * weight;
    return (even >> 8 & EVEN_CHANNELS) | (odd & ~EVEN_CHANNELS);
}

constexpr Pixel Scaled(Pixel pixel, unsigned weight) {
    return Mix(0, pixel, weight);
}

constexpr Pixel Over(Pixel above, Pixel below) {
    return above + Scaled(below, WHOLE - (above >> 24));
}

constexpr Pixel Greyed(Pixel pixel) {
    const Pixel luma = ((pixel >> 16 & 0xFF) * 77 + (pixel >> 8 & 0xFF) * 150 + (pixel & 0xFF) * 29) >> 8;
    return (pixel & OPAQUE_BLACK) | luma * 0x010101;
}

/// From R, G, B, A bytes.
void PremultiplyRow(Pixel* target, const std::uint8_t* bytes, int count);

/// Lays `source`, multiplied by `tint`, over `target`.
void BlendRow(Pixel* target, const Pixel* source, int count, Pixel tint);

/// Lays one colour over `target`.
void FillRow(Pixel* target, int count, Pixel color);

/// A straight walk across a picture, in pixels with 16 fractional bits.
struct Walk {
    static constexpr int FRACTION_BITS = 16;
    int x, y, stepX, stepY;
};

/// Samples a picture bilinearly along a walk, which must stay a pixel short of its right and bottom edges. `samples`
/// needs room for `count` rounded up to a multiple of four.
void SampleRow(Pixel* samples, int count, const Pixel* picture, int stride, Walk walk);

}  // namespace platform::render
