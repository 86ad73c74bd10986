#pragma once

#include "engine/draw_list.h"

namespace ui {

inline constexpr auto INK = engine::Color::Hex(0x4a2a22);
inline constexpr auto SOFT_INK = engine::Color::Hex(0x94694d);
inline constexpr auto CREAM = engine::Color::Hex(0xfff6e3);
inline constexpr auto SAND = engine::Color::Hex(0xf8e5c0);
inline constexpr auto DEEP_SAND = engine::Color::Hex(0xe6cfa4);
inline constexpr auto YELLOW = engine::Color::Hex(0xffe46b);
inline constexpr auto WARNING = engine::Color::Hex(0xe5383b);
inline constexpr auto VEIL = engine::Color::Hex(0x24121a, 0.66f);

/// The colour families of buttons, ribbons and bars. Green confirms, blue is the other choice, red closes or warns,
/// gold costs real money and purple plays a video.
enum class Tone { Green, Blue, Red, Gold, Purple, Teal, Pink, Orange, Wood, Grey };

struct Shades {
    const char* name;
    engine::Color light, dark, lip;
};

const Shades& ShadesOf(Tone tone);

/// The tone's gradient, outlined.
engine::BoxStyle Solid(Tone tone, float radius = 28);
/// One colour, outlined.
engine::BoxStyle Outlined(engine::Color fill = SAND, float radius = 28);
/// One colour, with no outline.
engine::BoxStyle Flat(engine::Color fill, float radius = 0);

/// Heavy outlined type, for titles, buttons and anything over a picture.
engine::TextStyle Heading(float size, engine::Color color = engine::WHITE, engine::Align align = engine::Align::Centre);
/// Plain type, for light panels.
engine::TextStyle Body(float size, engine::Color color = INK, engine::Align align = engine::Align::Centre);

}  // namespace ui
