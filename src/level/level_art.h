/*
 * Maps a level's objective, limit, condition and boosters to picture names and text keys, so that
 * the views sharing them agree. The `IconOf` overloads are picked by the enum's type.
 */
#pragma once

#include <string>

#include "engine/localization.h"
#include "level/level_goal.h"

/// Names of the pictures, animations and texts that several of a level's views share.
namespace level::art {

/// The animator states of the level's own interface.
inline constexpr const char* INTERFACE = "level/interface";

// Whatever is neither hearts nor dishes gets the coin.
inline std::string IconOf(Objective objective) {
    return objective == Objective::Hearts ? "icons/heart" : objective == Objective::Dishes ? "icons/dish" : "icons/coin";
}

inline std::string IconOf(Limit limit) {
    return limit == Limit::Customers ? "icons/customer" : "icons/clock";
}

inline std::string IconOf(Condition condition) {
    switch (condition) {
        case Condition::NoBurn:
            return "icons/no_burn";
        case Condition::NoThrow:
            return "icons/no_trash";
        case Condition::NoUnserved:
            return "icons/no_leave";
        // `Condition::None` ends up here and has no picture, so the name comes back empty.
        default:
            return {};
    }
}

// There is no empty answer here: `Condition::None` would get the "no leave" words, so ask only
// when the level has a condition.
inline engine::Caption WordsOf(Condition condition) {
    return engine::Caption::Key(condition == Condition::NoBurn    ? "gp_goal_no_burn"
                                : condition == Condition::NoThrow ? "gp_goal_no_throw"
                                                                  : "gp_goal_no_leave");
}

inline std::string ItemIcon(int itemId) {
    return "items/" + std::to_string(itemId);
}

}  // namespace level::art
