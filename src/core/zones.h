#pragma once

#include <array>

namespace core {

/// A run of restaurants that the home screen shows together.
struct Zone {
    int firstRestaurant;
    int lastRestaurant;
    int keysRequired;
};

inline constexpr std::array<Zone, 4> ZONES{{{1, 4, 0}, {5, 8, 125}, {9, 13, 265}, {14, 17, 435}}};
inline constexpr int ZONE_COUNT = int(ZONES.size());
inline constexpr int TRAIN_ZONE = 0;
/// What the preference `ZONE_INDEX` reads as before the home screen has chosen.
inline constexpr int NO_ZONE = -1;

constexpr bool IsZone(int index) {
    return index >= 0 && index < ZONE_COUNT;
}

/// The last zone for a restaurant beyond them all.
constexpr int ZoneOf(int restaurant) {
    int zone = 0;
    while (zone + 1 < ZONE_COUNT && restaurant > ZONES[zone].lastRestaurant) ++zone;
    return zone;
}

constexpr int HighestOpenZone(int keys) {
    int zone = 0;
    while (zone + 1 < ZONE_COUNT && keys >= ZONES[zone + 1].keysRequired) ++zone;
    return zone;
}

}  // namespace core
