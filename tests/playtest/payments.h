#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "playtest/driver.h"

/// The ways of paying the player that the kill checks put through every fault, and what the player owns.
namespace playtest {

struct Payment {
    const char* name;
    std::vector<std::string> fixtures;
    /// The device's clock at each start, when the payment needs a season; none: the driver's own.
    const char* now = nullptr;
    /// Played once; every run starts from the folder that it leaves.
    const char* setUp;
    /// Killed at each of its changes of the disk. It begins on the login screen.
    const char* pay;
    /// After the start that follows the kill: takes what is still there to take, as a player would.
    const char* collect;
    /// Preferences that stand for what was paid.
    std::vector<std::string> flags;
    /// Whether the disk says that the payment has come about; until then a kill may leave it unmade, as a purchase
    /// that the store has not charged or a level whose end has not been saved. None: it has from the start.
    bool (*hasHappened)(const TestFiles&) = nullptr;
    /// A payment that another party makes before the game records it leaves a window in which a kill costs the player:
    /// what that window is, and whether the disk is in it after the start. A kill that leaves it so, with the player
    /// owning what they owned before the payment, is counted apart from what was lost, so that the window's size shows.
    const char* window = nullptr;
    bool (*isInWindow)(const TestFiles&) = nullptr;
};

extern const std::vector<Payment> PAYMENTS;

/// What the player owns.
struct Tally {
    int gold = 0, ruby = 0, stars = 0;
    int charges = 0;  ///< what the store has been paid
    int items = 0;    ///< all kinds together, for a box may give any booster
    std::vector<int> flags;

    bool operator==(const Tally&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Tally& tally);
inline void PrintTo(const Payment& payment, std::ostream* out) {
    *out << payment.name;
}

/// What the game that the driver runs holds now.
Tally Count(Driver& driver, const Payment& payment);

/// The stand-in store's count of the payments it took.
int ChargesOn(const TestFiles& files);

}  // namespace playtest
