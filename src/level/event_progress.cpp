/*
 * Turns the result of a level into progress for the live events, all of it kept in preferences.
 * `CreditWin` and `DebitLoss` write the counters, each behind the flag that its event has been
 * introduced. `ShowsTickets`, `Counts` and `Gain` only read, so that panels can show what a level
 * brings. The orange harvest derives its bar from a running total and the number of boxes claimed.
 */
#include "level/event_progress.h"

#include <algorithm>

#include "core/live/event_stores.h"
#include "core/pref_keys.h"
#include "level/collaborators.h"
#include "platform/preferences.h"

namespace level::events {
namespace {

namespace pref = core::pref;
using core::TypeEvent2Day;
using platform::Prefs;

struct PassKeys {
    const char* introduced;
    const char* tickets;
    const char* trackComplete;
    const char* energyRevert;
};

// Indexed by `Pass`, so the rows must keep the order of that enum.
constexpr PassKeys PASSES[]{
    {pref::HAS_SHOW_EVENT_PASS, pref::EP_COUNT_LEVEL_PLAY, pref::EP_TRACK_COMPLETE, pref::EP_ENERGY_REVERT},
    {pref::HAS_SHOW_CHRISTMAS_NIGHT, pref::CN_COUNT_LEVEL_PLAY, pref::CN_TRACK_COMPLETE, pref::CN_ENERGY_REVERT},
    {pref::HAS_SHOW_EASTER_EP, pref::ET_COUNT_LEVEL_PLAY, pref::ET_TRACK_COMPLETE, pref::ET_ENERGY_REVERT},
};

bool IsSet(const char* flag) {
    return Prefs().GetInt(flag) == 1;
}

bool EarnsTickets(Pass pass, const LevelGoal& goal) {
    if (!IsSet(PASSES[int(pass)].introduced)) return false;
    if (pass == Pass::EventPass) return core::EventPassDataController::Instance().GetActiveEvent();
    if (pass == Pass::ChristmasNight) return core::ChristmasNightDataController::Instance().GetActiveEvent();
    // Easter tickets come only from a level whose goal still has 0 stars.
    return core::EasterEPDataController::Instance().GetActiveEvent() && goal.stars == 0;
}

/// The count that fills that box; 0 before the first.
int OrangeThreshold(int box) {
    // The rows hold running totals, and a box past the last row uses the last one. With rows of 10
    // and 25, box 0 gives 10, and boxes 1 and 5 both give 25.
    const auto& rows = core::OrangeHarvestDataController::Instance().Rows();
    return box < 0 || rows.empty() ? 0 : rows[std::min(box, int(rows.size()) - 1)].levelCount;
}

}  // namespace

void CreditWin(const LevelGoal& goal, const LevelTally& tally) {
    for (Pass pass : {Pass::EventPass, Pass::ChristmasNight, Pass::Easter}) {
        if (EarnsTickets(pass, goal)) Prefs().AddInt(PASSES[int(pass)].tickets, TICKETS_PER_WIN);
    }
    const int dishes = int(tally.servedFoods.size());
    if (IsSet(pref::HAS_SHOW_ORANGE_HARVEST)) Prefs().AddInt(pref::OH_COUNT_LEVEL_PLAY, dishes);
    if (IsSet(pref::HAS_SHOW_COLLECT_HEART) && tally.totalHeart > 0 && goal.objectiveType == Objective::Hearts) {
        Prefs().AddInt(pref::CH_COUNT_LEVEL_PLAY, tally.totalHeart);
    }
    if (IsSet(pref::HAS_SHOW_COLLECT_PUZZLE)) {
        Prefs().AddInt(pref::PZ_COUNT_LEVEL_PLAY, 1);
        Prefs().SetInt(pref::CAN_COLLECT_PUZZLE, 1);
    }
    if (IsSet(pref::HAS_SHOW_DICE_EVENT)) Prefs().AddInt(pref::DICE_EVENT_NORMAL_DICE, 1);
    if (IsSet(pref::HAS_SHOW_SUPER_CHEF) && dishes > 0) {
        Prefs().AddInt(pref::POINT_USER, dishes);
        if (auto* ranking = engine::Find<Ranking>()) ranking->UpdateRank();
    }
}

void DebitLoss(const LevelGoal& goal) {
    constexpr int ALREADY_EXPLAINED = 2;
    if (!IsSet(pref::HAS_SHOW_ORANGE_HARVEST) || goal.stars > 0) return;
    // A stored 2 is final; any other value becomes 1.
    if (Prefs().GetInt(pref::FIRST_LOSE_ORANGE_HARVEST) != ALREADY_EXPLAINED) {
        Prefs().SetInt(pref::FIRST_LOSE_ORANGE_HARVEST, 1);
    }
    orange::LoseLife();
}

bool ShowsTickets(Pass pass, const LevelGoal& goal) {
    const PassKeys& keys = PASSES[int(pass)];
    // This governs the display alone: `CreditWin` goes on adding tickets when the track is
    // complete.
    return EarnsTickets(pass, goal) && Prefs().GetInt(keys.trackComplete) == 0 && IsSet(keys.energyRevert);
}

bool Counts(TypeEvent2Day type, const LevelGoal& goal) {
    if (type == TypeEvent2Day::CollectHeart && goal.objectiveType != Objective::Hearts) return false;
    return core::Event2DayDataManager::Instance().IsAvailable(type);
}

// Does not ask whether the event runs or the level suits it; `Counts` answers that. The amounts
// must match those that `CreditWin` adds.
int Gain(TypeEvent2Day type, const LevelTally& tally) {
    if (type == TypeEvent2Day::CollectHeart) return tally.totalHeart;
    if (type == TypeEvent2Day::DiceEvent || type == TypeEvent2Day::CollectPuzzle) return 1;
    return int(tally.servedFoods.size());
}

namespace orange {

bool IsJoined() {
    return IsSet(pref::HAS_SHOW_ORANGE_HARVEST) && !IsSet(pref::OH_DONE_EVENT);
}

// The bar runs from the threshold of the last claimed box to that of the next. With rows of 10 and
// 25, one box claimed and a count of 16, it shows 6 of 15. Once the last box is claimed both
// thresholds are equal, `fillMax` is 0 and `Share` gives 0.
Progress CurrentProgress() {
    const int box = Prefs().GetInt(pref::OH_CLAIMED_BOXES);
    const int floor = OrangeThreshold(box - 1);
    return {.box = box,
            .fillNow = Prefs().GetInt(pref::OH_COUNT_LEVEL_PLAY) - floor,
            .fillMax = OrangeThreshold(box) - floor};
}

int Lives() {
    return std::clamp(Prefs().GetInt(pref::OH_COUNT_LEVEL_LOSE), 0, LIVES);
}

void LoseLife() {
    // `Lives` clamps before the subtraction, so a stored 5 counts as 3 and becomes 2.
    if (IsSet(pref::HAS_SHOW_ORANGE_HARVEST)) Prefs().SetInt(pref::OH_COUNT_LEVEL_LOSE, std::max(Lives() - 1, 0));
}

void RefillLives() {
    if (Lives() > 0) return;
    // With rows of 10 and 25 and one box claimed, a count of 16 falls back to 10.
    Prefs().SetInt(pref::OH_COUNT_LEVEL_PLAY, OrangeThreshold(CurrentProgress().box - 1));
    Prefs().SetInt(pref::OH_COUNT_LEVEL_LOSE, LIVES);
}

}  // namespace orange
}  // namespace level::events
