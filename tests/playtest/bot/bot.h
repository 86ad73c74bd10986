#pragma once

#include "core/config/level_data.h"
#include "playtest/driver.h"

namespace playtest {

struct KitchenMap;

struct LevelResult {
    bool won = false;
    int gold = 0;  ///< that a win pays
    int taps = 0;
    std::string summary;  ///< "gold 120/135, 1 burned, 0 thrown, 2 unserved"
};

/// Plays levels as a person would: it reads the screen, and taps with one finger through real hit testing. It follows
/// a tutorial's hand, and refuses every continue.
class Bot {
public:
    /// The pace of a quick player, in seconds. A double tap is never slower than this, whatever the gap.
    static constexpr double TAP_GAP = 0.35;

    explicit Bot(Driver& driver, double tapGap = TAP_GAP) : driver(driver), tapGap(tapGap) {}

    /// Plays the open level until it has ended, a moment before its result panel appears.
    LevelResult PlayLevel();
    /// Plays for that many seconds, or until the level ends.
    void PlayFor(double seconds);
    /// Taps where the tutorials point, until none is up or under way.
    void FollowTutorials();

private:
    /// Makes the best move within reach; false when there is none.
    bool Cook(const KitchenMap& map);
    /// Answers whatever is holding the level up; false when nothing is.
    bool AnswerPrompt();
    void Tap(engine::Vec2 point, double pause);

    Driver& driver;
    double tapGap;
    int taps = 0;
};

/// Set-up: opens a level's kitchen at once, past the menus, in the restaurant's own scene unless one is named. The
/// message-triggered tutorials are switched off for the rest of the run.
void OpenKitchen(Driver& driver, core::LevelId level);
void OpenKitchen(Driver& driver, const core::LevelPtr& level, const std::string& scene = {});

}  // namespace playtest
