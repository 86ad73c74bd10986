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

/// By truck level.
inline constexpr std::array ICECREAM_AMOUNT_MILESTONE{5, 8, 11, 14, 17, 20, 23};
inline constexpr std::array ICECREAM_STORAGE_MILESTONE{20, 30, 40, 50, 60, 70, 80};
inline constexpr std::array ICECREAM_WAITTIME_MILESTONE{14400, 13500, 12600, 11700, 10800, 9900, 9000};
inline constexpr std::array ICECREAM_UPGRADECOST_MILESTONE{150, 200, 250, 300, 350, 400, 450};
inline constexpr int TOP_LEVEL = int(ICECREAM_AMOUNT_MILESTONE.size()) - 1;

enum class State { Waiting, Ready, Full };

int Level();
TruckLevel At(int level);
TruckLevel Current();
int Owned();
/// Takes the time that has passed off the wait, and returns the seconds left.
int CatchUp();
State CurrentState();

/// Adds a batch, as far as the cap allows, and starts the wait unless one is running. Saves.
void Claim();
/// False, with nothing changed, at the top level or with too few rubies. It restarts the wait, and saves.
bool Upgrade();

}  // namespace economy::ice_cream_truck
