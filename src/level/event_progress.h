#pragma once

#include <optional>
#include <vector>

#include "core/live/event_2day_data_manager.h"
#include "level/game_controller.h"

/// What a level adds to the live events and passes, whose counters are preferences.
namespace level::events {

enum class Pass { EventPass, ChristmasNight, Easter };
inline constexpr int TICKETS_PER_WIN = 3;

void CreditWin(const LevelGoal& goal, const LevelTally& tally);
void DebitLoss(const LevelGoal& goal);
/// Whether the win panel shows that pass's tickets.
bool ShowsTickets(Pass pass, const LevelGoal& goal);

/// Whether the event runs and this level counts toward it.
bool Counts(core::TypeEvent2Day type, const LevelGoal& goal);
/// What the level has earned for the event so far.
int Gain(core::TypeEvent2Day type, const LevelTally& tally);

/// The orange harvest: a bar that fills toward the next reward box, and three lives.
namespace orange {

inline constexpr int LIVES = 3;

struct Progress {
    int box = 0;  ///< how many have been claimed
    int fillNow = 0;
    int fillMax = 0;

    float Share() const { return fillMax > 0 ? float(fillNow) / float(fillMax) : 0; }
};

/// Joined and not finished.
bool IsJoined();
Progress CurrentProgress();
int Lives();
/// Only for a player who has joined.
void LoseLife();
/// With no life left, the bar falls back to the last box claimed and the lives return.
void RefillLives();

}  // namespace orange
}  // namespace level::events
