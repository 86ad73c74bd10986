#pragma once

#include <array>

/// The ice-cream truck's rules, on the saved record: it makes a batch of ice creams on a timer, up to a cap.
namespace economy::ice_cream_truck {

struct TruckLevel {
    int batch;
    int cap;
    int waitSeconds;
    int upgradePrice;  ///< rubies, from this level to the next
};

inline constexpr std::array<TruckLevel, 7> LEVELS{{
    {5, 20, 14400, 150},
    {8, 30, 13500, 200},
    {11, 40, 12600, 250},
    {14, 50, 11700, 300},
    {17, 60, 10800, 350},
    {20, 70, 9900, 400},
    {23, 80, 9000, 450},
}};
inline constexpr int TOP_LEVEL = int(LEVELS.size()) - 1;

enum class State { Waiting, Ready, Full };

int Level();
const TruckLevel& Current();
int Owned();
/// Takes the time that has passed off the wait, and returns the seconds left.
int CatchUp();
State CurrentState();

/// Adds a batch, as far as the cap allows, and starts the wait unless one is running. Saves.
void Claim();
/// False, with nothing changed, at the top level or with too few rubies. It restarts the wait, and saves.
bool Upgrade();

}  // namespace economy::ice_cream_truck
