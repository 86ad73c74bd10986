#pragma once

#include <optional>
#include <string_view>

namespace core {

inline constexpr int MAX_STARS = 3;
inline constexpr int MAX_UPGRADE_LEVEL = 3;
inline constexpr int FIRST_EVENT_CHAPTER = 51;

constexpr bool IsEventChapter(int chapter) {
    return chapter >= FIRST_EVENT_CHAPTER;
}

/// A level's address, written "2_5" in configuration.
struct LevelId {
    int chapter = 1;
    int level = 1;

    static std::optional<LevelId> Parse(std::string_view text);

    /// Whether the level holds a star in the main save, which is how features are gated.
    bool IsPassed() const;
    bool operator==(const LevelId&) const = default;
};

}  // namespace core
