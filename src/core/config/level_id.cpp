/*
 * Parses a level's address from text and asks the main save whether that level holds a star.
 */
#include "core/config/level_id.h"

#include "core/data/data_controller.h"
#include "engine/string_tools.h"

namespace core {

// "2_5" gives chapter 2, level 5. Parts after the second are ignored, and zero is accepted but
// negatives are not.
std::optional<LevelId> LevelId::Parse(std::string_view text) {
    const auto parts = engine::Split(text, '_');
    if (parts.size() < 2) return std::nullopt;
    const auto chapter = engine::ParseInt(parts[0]), level = engine::ParseInt(parts[1]);
    if (!chapter || !level || *chapter < 0 || *level < 0) return std::nullopt;
    return LevelId{*chapter, *level};
}

bool LevelId::IsPassed() const {
    return Data().GetLevelState(chapter, level) > 0;
}

}  // namespace core
