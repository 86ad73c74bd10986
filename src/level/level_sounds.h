#pragma once

#include <string>
#include <string_view>

/// The clips of a level.
namespace level::sound {

inline constexpr const char* WIN_MUSIC = "win";
inline constexpr const char* LOSE_MUSIC = "lose";
inline constexpr const char* OBJECTIVE = "coin";
inline constexpr const char* GOAL_CARD = "whoosh";
inline constexpr const char* GOAL_REACHED = "goal";
inline constexpr const char* COUNTDOWN = "countdown";
inline constexpr const char* ICE_CREAM = "ice_cream";
inline constexpr const char* PUDDING = "pudding";
inline constexpr const char* BOOSTER = "booster";
inline constexpr const char* PAGE = "page";

/// The longer the streak, the higher it rings.
inline std::string Combo(int streak) {
    return "combo_" + std::to_string(streak - 1);
}

/// What a look says when it is in that mood: "appear", "happy", "angry" or "sad".
inline std::string Voice(int customerId, std::string_view mood) {
    std::string clip = "customer_" + std::string(mood);
    for (int high : {101, 102, 104, 108, 320000}) {
        if (customerId == high) return clip + "_high";
    }
    for (int low : {103, 107, 310000}) {
        if (customerId == low) return clip + "_low";
    }
    return clip;
}

}  // namespace level::sound
