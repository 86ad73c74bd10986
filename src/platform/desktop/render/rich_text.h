#pragma once

#include <vector>

#include "engine/draw_list.h"

namespace platform::render {

/// A character with what the tags around it say.
struct Letter {
    char32_t code;
    engine::Color color;
    float size;
    bool struck;
};

/// Whatever only looks like a tag is kept as text.
std::vector<Letter> ParseRichText(std::string_view text, const engine::TextStyle& style);

}  // namespace platform::render
