/*
 * Answers questions about the rotating events from the remote switch, the player's level progress
 * and stored preferences. It keeps no state of its own, so each answer reflects the moment of the
 * call.
 */
#include "core/live/event_2day_data_manager.h"

#include "core/data/player_classify_controller.h"
#include "core/live/event_stores.h"
#include "core/pref_keys.h"
#include "platform/preferences.h"

namespace core {
namespace {

constexpr LevelId ANNOUNCED_AFTER{1, 11};

struct EventFacts {
    const char* icon;
    const char* doneFlag;  ///< null for an event that is never done
};

// Indexed by the enum's number, so the rows must stay in the order of TypeEvent2Day.
constexpr std::array<EventFacts, EVENT_2DAY_COUNT> EVENTS{{
    {"event_icons/super_chef", nullptr},
    {"event_icons/dice", nullptr},
    {"event_icons/orange", pref::OH_DONE_EVENT},
    {"event_icons/heart", pref::CH_DONE_EVENT},
    {"event_icons/puzzle", pref::PZ_DONE_EVENT},
}};

bool IsSwitchedOn() {
    return PlayerClassifyController::Instance().event2Day.Value;
}

}  // namespace

bool Event2DayDataManager::CheckActiveEvent2Day() const {
    return IsSwitchedOn() && OPENS_AFTER.IsPassed();
}

bool Event2DayDataManager::CheckActiveBtnTutEvent2Day() const {
    // With 1-11 won but not 1-15 the events are announced; once 1-15 is won this turns false and
    // CheckActiveEvent2Day takes over.
    return IsSwitchedOn() && ANNOUNCED_AFTER.IsPassed() && !OPENS_AFTER.IsPassed();
}

TypeEvent2Day Event2DayDataManager::GetCurrentEvent2Day() const {
    // A stored number outside the enum is pulled to its nearest end, 7 becoming CollectPuzzle, so
    // the table lookups stay in range.
    return TypeEvent2Day(std::clamp(platform::Prefs().GetInt(pref::CURRENT_EVENT_2_DAY), 0, EVENT_2DAY_COUNT - 1));
}

bool Event2DayDataManager::HasDoneEventByID(TypeEvent2Day typeEvent) const {
    const char* flag = EVENTS.at(int(typeEvent)).doneFlag;
    return flag && platform::Prefs().GetInt(flag) == 1;
}

// Asks the controller of the given event; the master switch and the opening level are not tested
// here.
bool Event2DayDataManager::IsAvailable(TypeEvent2Day typeEvent) const {
    switch (typeEvent) {
        case TypeEvent2Day::SuperChef:
            return SuperChefDataController::Instance().CheckEventAvaible();
        case TypeEvent2Day::DiceEvent:
            return PlayerClassifyController::Instance().CheckDIceEventAvailable();
        case TypeEvent2Day::OrangeHarvest:
            return OrangeHarvestDataController::Instance().CheckEventAvaible();
        case TypeEvent2Day::CollectHeart:
            return CollectHeartDataController::Instance().CheckEventAvaible();
        case TypeEvent2Day::CollectPuzzle:
            return CollectPuzzleDataController::Instance().CheckEventAvaible();
    }
    return false;
}

std::string Event2DayDataManager::GetIconEventByID(TypeEvent2Day typeEvent) {
    return EVENTS.at(int(typeEvent)).icon;
}

}  // namespace core
