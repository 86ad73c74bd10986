/*
 * Runs the turn-taking of the home screen's events and sends the tokens of a won level to the
 * events it counted for. The turn is stored as a number that is also the event's type and its
 * place in the array, so the three have to agree. SetDataRemote moves the turn on, while Introduce
 * and ShowsRewardBox decide which event may take the screen during a visit.
 */
#include "events/event_2day_manager.h"

#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/pref_keys.h"
#include "events/common/event_keys.h"
#include "events/dice/dice_event_controller.h"
#include "events/hearts/collect_heart_controller.h"
#include "events/orange/orange_harvest_event_controller.h"
#include "events/puzzle/collect_puzzle_event_controller.h"
#include "events/spin/spin_event_controller.h"
#include "events/super_chef/super_chef_controller.h"

namespace events {

using core::Event2DayDataManager;
using platform::Prefs;
namespace pref = core::pref;

namespace {

constexpr const char* ROTATION_STARTED = "FirstTimeStartEvent2Day";
constexpr int TOKENS_FOR_A_COUNT = 3;

/// The stars have been raised already, so the try that was played is the one before.
bool WasPlayedForHearts(const core::LevelData& won) {
    // With 2 stars stored the index is 1. A stored 0 is lifted to 1 first, so the index cannot go
    // below 0.
    const int played = std::clamp(core::Data().GetLevelState(won.chapter, won.id), 1, core::MAX_STARS) - 1;
    return core::ObjectiveKind(won.objectiveType[played]) == core::ObjectiveKind::Hearts;
}

// Zero means that the win did not count for this event, and SpawnIconEvent then flies nothing to
// it.
int TokensFor(TypeEvent2Day type, const core::LevelData& won) {
    if (!Event2DayDataManager::Instance().IsAvailable(type)) return 0;
    if (type == TypeEvent2Day::DiceEvent || type == TypeEvent2Day::CollectPuzzle) return 1;
    if (type == TypeEvent2Day::SuperChef && Prefs().GetInt(pref::POINT_USER) <= 0) return 0;
    if (type == TypeEvent2Day::CollectHeart && !WasPlayedForHearts(won)) return 0;
    return TOKENS_FOR_A_COUNT;
}

}  // namespace

void Event2DayManager::OnCreate() {
    // They start in this order too: the orange harvest gives way to a full piggy bank, whose window hands the turn
    // back.
    engine::Object& root = GetObject();
    // The order has to follow the values of TypeEvent2Day, because GetEventActiveByID and
    // NextInTurn use the type as an index.
    event2Days = {root.Add<SuperChefController>(), root.Add<DiceEventController>(),
                  root.Add<OrangeHarvestEventController>(), root.Add<CollectHeartController>(),
                  root.Add<CollectPuzzleEventController>()};
    // The spin event stays out of the array, so the rotation and the token flights pass it by.
    root.Add<SpinEventController>();
}

// One call moves the turn by one step at most, however many spans have run out since the last
// visit.
void Event2DayManager::SetDataRemote() {
    if (!Event2DayDataManager::OPENS_AFTER.IsPassed()) return;
    if (!core::PlayerClassifyController::Instance().event2Day.Value) {
        Prefs().SetInt(pref::CURRENT_EVENT_2_DAY, 0);
    } else if (Prefs().GetInt(ROTATION_STARTED) == 0) {
        event2Days.front()->StartEvent();
        Prefs().SetInt(ROTATION_STARTED, 1);
    } else if (!GetCurrentEventActive().CheckActiveEvent() && !NextInTurn().IsInUse()) {
        GetNextEventActive().StartEvent();
    }
}

Event2DayController& Event2DayManager::GetCurrentEventActive() const {
    return GetEventActiveByID(Event2DayDataManager::Instance().GetCurrentEvent2Day());
}

Event2DayController& Event2DayManager::NextInTurn() const {
    // The remainder leads from the last type back to index 0.
    return *event2Days[(int(GetCurrentEventActive().Type()) + 1) % core::EVENT_2DAY_COUNT];
}

Event2DayController& Event2DayManager::GetNextEventActive() {
    // NextInTurn depends on the current event, so it is worked out before the write replaces that;
    // a second call would move on by one more.
    Prefs().SetInt(pref::CURRENT_EVENT_2_DAY, int(NextInTurn().Type()));
    return GetCurrentEventActive();
}

Event2DayController& Event2DayManager::GetEventActiveByID(TypeEvent2Day typeEvent) const {
    return *event2Days.at(int(typeEvent));
}

bool Event2DayManager::Introduce(TypeEvent2Day typeEvent) {
    if (hasIntroduced) return false;
    // A refusal leaves the visit's one place open for another event, while a success closes it
    // until this component is created anew.
    hasIntroduced = GetEventActiveByID(typeEvent).CanShowTut();
    return hasIntroduced;
}

bool Event2DayManager::ShowsRewardBox() {
    const auto boxEvents = engine::FindAll<BoxEventController>();
    // Panels already open are asked first, because TakeAwaitedTurn can claim the screen. The
    // search stops at the first event that takes its turn, so two boxes do not open at once.
    return std::ranges::any_of(boxEvents, &BoxEventController::IsPanelOpen) ||
           std::ranges::any_of(boxEvents, &BoxEventController::TakeAwaitedTurn);
}

void Event2DayManager::SpawnIconEvent(engine::Vec2 from, const core::LevelData& won) const {
    for (const auto& event : event2Days) {
        if (const int tokens = TokensFor(event->Type(), won))
            Home().IncreaseEvent(from, tokens, Event2DayDataManager::GetIconEventByID(event->Type()),
                                 event->TransformIcon());
    }
}

}  // namespace events
