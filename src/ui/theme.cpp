/*
 * Builds the box and text styles that the widgets draw with. A tone passes through ShadesOf to
 * become a pair of gradient colours, while the other builders work from the colour they are given.
 * Nothing here keeps state.
 */
#include "ui/theme.h"

namespace ui {

using namespace engine;

// Tone's value is the row number, so the rows must stay in the enum's order: Tone::Gold is 3 and
// picks "gold". The table is static, so the reference stays valid.
const Shades& ShadesOf(Tone tone) {
    static constexpr Shades SHADES[] = {
        {"green", Color::Hex(0x9be052), Color::Hex(0x4fae2f), Color::Hex(0x37801f)},
        {"blue", Color::Hex(0x69c2ff), Color::Hex(0x2f84dd), Color::Hex(0x215ea3)},
        {"red", Color::Hex(0xff7a62), Color::Hex(0xdc3f3a), Color::Hex(0xa82a2b)},
        {"gold", Color::Hex(0xffe46b), Color::Hex(0xf7a81b), Color::Hex(0xc47a10)},
        {"purple", Color::Hex(0xc79bff), Color::Hex(0x8a52dd), Color::Hex(0x6437a8)},
        {"teal", Color::Hex(0x5fd0c5), Color::Hex(0x259a9b), Color::Hex(0x1a7073)},
        {"pink", Color::Hex(0xffa3c4), Color::Hex(0xf0568f), Color::Hex(0xb83a6b)},
        {"orange", Color::Hex(0xffb84d), Color::Hex(0xf57c1f), Color::Hex(0xbb5812)},
        {"wood", Color::Hex(0xf0b269), Color::Hex(0xd98c43), Color::Hex(0xa8652c)},
        {"grey", Color::Hex(0xe2ddd6), Color::Hex(0xb1a89f), Color::Hex(0x857c74)},
    };
    return SHADES[int(tone)];
}

BoxStyle Solid(Tone tone, float radius) {
    return {ShadesOf(tone).light, ShadesOf(tone).dark, radius, INK, 5};
}

BoxStyle Outlined(Color fill, float radius) {
    return {fill, fill, radius, INK, 4};
}

BoxStyle Flat(Color fill, float radius) {
    return {fill, fill, radius};
}

TextStyle Heading(float size, Color color, Align align) {
    // The outline grows with the type: size 40 gets 1.5 + 3 = 4.5.
    return {.size = size, .color = color, .outline = INK, .outlineWidth = 1.5f + size * 0.075f, .align = align};
}

TextStyle Body(float size, Color color, Align align) {
    return {.size = size, .color = color, .align = align};
}

}  // namespace ui
