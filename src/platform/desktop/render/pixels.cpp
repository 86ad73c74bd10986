/*
 * Blends, fills and samples rows of premultiplied pixels, four at a time. Four pixels are split
 * into their even and odd channels, which gives each 8-bit channel 16 bits to be multiplied in,
 * and are joined again from the high bytes of the products. `BlendRow` and `FillRow` finish the
 * last few pixels one by one, while `SampleRow` writes whole groups of four.
 */
#include "platform/desktop/render/pixels.h"

#include <cstring>

namespace platform::render {
namespace {

// The compiler's portable vectors: four pixels, or the even or odd channels of four pixels.
constexpr int LANES = 4;
using Quad = Pixel __attribute__((vector_size(16)));
using Channels = std::uint16_t __attribute__((vector_size(16)));
using Halves = std::uint64_t __attribute__((vector_size(16)));

// Copied rather than cast, because a row may start at an address that is no multiple of 16.
Quad Load(const Pixel* from) {
    Quad quad;
    std::memcpy(&quad, from, sizeof quad);
    return quad;
}

void Store(Pixel* to, Quad quad) {
    std::memcpy(to, &quad, sizeof quad);
}

Quad Repeated(Pixel pixel) {
    return Quad{pixel, pixel, pixel, pixel};
}

bool IsZero(Quad quad) {
    return (Halves(quad)[0] | Halves(quad)[1]) == 0;
}

// Blue and red: 0x80402010 gives 0x10 and 0x40, and `Odd` gives 0x20 and 0x80.
Channels Even(Quad quad) {
    return Channels(quad) & 0xFF;
}

Channels Odd(Quad quad) {
    return Channels(quad) >> 8;
}

/// Joins channels that have been multiplied by a weight.
Quad Join(Channels even, Channels odd) {
    // A product holds its channel in the high byte. The even ones move down, and the odd ones are
    // in place already.
    return Quad(even >> 8 | (odd & 0xFF00));
}

/// One weight for each pixel, laid out to multiply its channels.
Channels Spread(Quad weights) {
    return Channels(weights | weights << 16);
}

// A premultiplied colour already carries its alpha, so only the pixels below are weighed, by what
// that alpha leaves.
Quad Over(Quad above, Quad below) {
    const Channels rest = Spread(WHOLE - (above >> 24));
    return above + Join(Even(below) * rest, Odd(below) * rest);
}

// The two products are added before `Join` drops the low bytes, so rounding down happens once.
Quad Mix(Quad from, Quad to, Channels weight) {
    const Channels rest = std::uint16_t{WHOLE} - weight;
    return Join(Even(from) * rest + Even(to) * weight, Odd(from) * rest + Odd(to) * weight);
}

// Clear groups are skipped, and opaque ones stored without reading the target. The test for clear
// ones comes before `shade`, so a `shade` must turn zero into zero.
template <class Shade>
void Blend(Pixel* target, const Pixel* source, int count, Shade shade) {
    for (; count >= LANES; count -= LANES, target += LANES, source += LANES) {
        Quad above = Load(source);
        if (IsZero(above)) continue;
        above = shade(above);
        Store(target, IsZero(~above & OPAQUE_BLACK) ? above : Over(above, Load(target)));
    }
    for (int i = 0; i < count; ++i) target[i] = render::Over(shade(Repeated(source[i]))[0], target[i]);
}

/// Four pixels and their neighbours to the right.
struct Neighbours {
    Quad left, right;
};

[[gnu::always_inline]] inline Neighbours Gather(const Pixel* row, const int (&offsets)[LANES]) {
    // Reads a pixel and its right neighbour at once, so each offset needs a readable pixel after
    // it. The shuffles below then part the left ones from the right ones.
    const auto pair = [&](int lane) {
        std::uint64_t both;
        std::memcpy(&both, row + offsets[lane], sizeof both);
        return both;
    };
    const auto first = Quad(Halves{pair(0), pair(1)}), second = Quad(Halves{pair(2), pair(3)});
    return {__builtin_shufflevector(first, second, 0, 2, 4, 6), __builtin_shufflevector(first, second, 1, 3, 5, 7)};
}

}  // namespace

void PremultiplyRow(Pixel* target, const std::uint8_t* bytes, int count) {
    for (int x = 0; x < count; ++x, bytes += sizeof(Pixel)) {
        const engine::Color color{bytes[0], bytes[1], bytes[2], bytes[3]};
        target[x] = color.a == 255 ? OPAQUE_BLACK | color.r << 16 | color.g << 8 | color.b : Premultiplied(color);
    }
}

void BlendRow(Pixel* target, const Pixel* source, int count, Pixel tint) {
    if (tint == OPAQUE_WHITE) return Blend(target, source, count, [](Quad quad) { return quad; });
    // One more, so that dividing by 256 leaves a channel whole under a tint of 255: 200 * 256 >> 8
    // = 200.
    const Channels even = Even(Repeated(tint)) + 1, odd = Odd(Repeated(tint)) + 1;
    Blend(target, source, count, [=](Quad quad) { return Join(Even(quad) * even, Odd(quad) * odd); });
}

void FillRow(Pixel* target, int count, Pixel color) {
    if (color == 0) return;
    const Quad above = Repeated(color);
    // Alpha is the top byte, so a colour from here up is opaque and hides what was there.
    if (color >= OPAQUE_BLACK) {
        for (; count >= LANES; count -= LANES, target += LANES) Store(target, above);
    } else {
        for (; count >= LANES; count -= LANES, target += LANES) Store(target, Over(above, Load(target)));
    }
    for (int i = 0; i < count; ++i) target[i] = Over(color, target[i]);
}

// Mixes the four pixels around each point of the walk. `samples` needs room for `count` rounded up
// to a multiple of four: 5 samples write 8.
void SampleRow(Pixel* samples, int count, const Pixel* picture, int stride, Walk walk) {
    constexpr Quad LANE_NUMBERS{0, 1, 2, 3};
    // The vectors follow the same walk as the scalar loop, for the weights. A negative step wraps
    // round as unsigned and still adds up correctly.
    Quad xs = Repeated(walk.x) + LANE_NUMBERS * Pixel(walk.stepX);
    Quad ys = Repeated(walk.y) + LANE_NUMBERS * Pixel(walk.stepY);
    for (int done = 0; done < count; done += LANES, xs += Pixel(walk.stepX * LANES), ys += Pixel(walk.stepY * LANES)) {
        int offsets[LANES];
#pragma GCC unroll 4
        for (int lane = 0; lane < LANES; ++lane, walk.x += walk.stepX, walk.y += walk.stepY) {
            const int offset = (walk.y >> Walk::FRACTION_BITS) * stride + (walk.x >> Walk::FRACTION_BITS);
            // A lane past the end reads the picture's start, since its own place may lie outside
            // the picture.
            offsets[lane] = done + lane < count ? offset : 0;
        }
        const Neighbours upper = Gather(picture, offsets), lower = Gather(picture + stride, offsets);
        // When all four neighbours are equal, mixing them could only give the same pixel.
        if (IsZero((upper.left ^ upper.right) | (lower.left ^ lower.right) | (upper.left ^ lower.left))) {
            Store(samples + done, upper.left);  // most of a picture is empty or flat
            continue;
        }
        // Bits 8 to 15 of a position are its weight: 0x28000 gives 0x80, or 128.
        const Channels across = Spread(xs >> 8 & 0xFF), down = Spread(ys >> 8 & 0xFF);
        Store(samples + done, Mix(Mix(upper.left, upper.right, across), Mix(lower.left, lower.right, across), down));
    }
}

}  // namespace platform::render
