#pragma once

#include <vector>

#include "playtest/bot/kitchen_map.h"

namespace playtest {

/// One thing worth doing in a kitchen.
struct Move {
    /// The most pressing first.
    enum class Purpose { Rescue, Serve, Cook, Garnish, Plate, MakeRoom, Park, CookAhead };

    Purpose purpose;
    float seconds;  ///< until it is too late, which ranks moves of one purpose
    const engine::Object* target;
    bool isDoubleTap = false;
};

/// Everything worth doing now, the best first. A slow player, with a long `tapGap`, fears burning earlier.
std::vector<Move> PlanMoves(const KitchenMap& map, double tapGap);

}  // namespace playtest
