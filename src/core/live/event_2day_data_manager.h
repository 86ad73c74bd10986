#pragma once

#include <string>

#include "core/config/level_id.h"
#include "core/service.h"

namespace core {

/// The rotating events, in the order they take turns.
enum class TypeEvent2Day { SuperChef = 0, DiceEvent = 1, OrangeHarvest = 2, CollectHeart = 3, CollectPuzzle = 4 };
inline constexpr int EVENT_2DAY_COUNT = 5;

/// What any screen may ask about the rotating events.
class Event2DayDataManager : public Service<Event2DayDataManager, LaterCopy::StaysInert> {
public:
    static constexpr LevelId OPENS_AFTER{1, 15};

    /// The master switch is on and the rotation's opening level is won.
    bool CheckActiveEvent2Day() const;
    /// The player is in the few levels before that, where the events are announced.
    bool CheckActiveBtnTutEvent2Day() const;
    TypeEvent2Day GetCurrentEvent2Day() const;
    bool HasDoneCurentEvent() const { return HasDoneEventByID(GetCurrentEvent2Day()); }
    /// Always false for the ranking and the dice board.
    bool HasDoneEventByID(TypeEvent2Day typeEvent) const;
    /// Joined, running and not done: the event's own availability test.
    bool IsAvailable(TypeEvent2Day typeEvent) const;

    /// The picture of an event's badge and of its flying tokens.
    static std::string GetIconEventByID(TypeEvent2Day typeEvent);
};

}  // namespace core
