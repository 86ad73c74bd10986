/*
 * Runs stations whose food waits after cooking and may burn. FillIngredent() starts the work,
 * OnUpdate() counts it down to Finish() and then, if the rules give burn times, on to Burn(). Taps
 * go through ServeFood() to Act(), which hands on a finished dish or tosses a burned one, and both
 * end in Empty(), back at Standby. Subclasses change where the food goes through HandOn() and
 * Bin(), and how it looks through Show().
 */
#include "kitchen/stations/burnable_machine.h"

#include "core/data/game_data.h"
#include "kitchen/machine_clock_controller.h"
#include "kitchen/plates.h"
#include "kitchen/trash_bins.h"
#include "level/game_controller.h"

namespace kitchen {

namespace {

constexpr engine::Vec2 ABOVE_STATION = engine::Units(0, 1);

// Any tier other than Easy or Hard gets the normal time.
float SecondsAtTier(const BurnTimes& times, int tier) {
    return tier == core::Tier::Easy ? times.easy : tier == core::Tier::Hard ? times.hard : times.normal;
}

}  // namespace

void BurnableMachine::OnStart() {
    Machine::OnStart();
    ShowTapArea(false);
}

std::vector<std::string_view> BurnableMachine::Clips() const {
    const StageCues& cues = rules.cues;
    return {cues.empty.clip, cues.cooking.clip, cues.done.clip, cues.burned.clip};
}

bool BurnableMachine::FillIngredent() {
    if (state != MachineStates::Standby) return false;
    if (rules.burnTimes && IsActive(Booster::AntiOvercook)) engine::SetActive(view.antiOverCookEffect, true);
    StartWork(rules.instantCookEffect, rules.soundsWhenStarted);
    ShowTapArea(false);
    Show(Stage::Cooking);
    return true;
}

void BurnableMachine::OnUpdate() {
    if (!isPlaying) {
        Rest();
    } else if (state == MachineStates::Working) {
        if (CountDownWork()) Finish();
    } else if (state == MachineStates::Completed) {
        Wait();
    }
}

void BurnableMachine::Rest() {
    if (rules.pausesAtLevelEnd) PauseAnimation();
}

void BurnableMachine::Finish() {
    state = MachineStates::Completed;
    ShowTapArea(true);
    // burnTime keeps the full length while timeRemain runs down, since both the clock and
    // BackToWorkingStatus() need the original value.
    if (rules.burnTimes) burnTime = timeRemain = SecondsAtTier(*rules.burnTimes, PlayerTier());
    if (!rules.burnTimes || IsActive(Booster::AntiOvercook)) HideClock();
    PlaySfx(rules.completeSfx);
    Show(Stage::Done);
}

void BurnableMachine::Wait() {
    // With the booster active timeRemain stands still, so the dish waits without limit.
    if (!rules.burnTimes || IsActive(Booster::AntiOvercook)) return;
    if (CountDown()) return Burn();
    // Fills up as the burn nears: with a burnTime of 8 and 6 remaining, the clock shows 1 - 6/8 =
    // 0.25.
    if (auto* clock = ActiveClock()) clock->SetFillAmount(1 - timeRemain / burnTime, false);
}

void BurnableMachine::Burn() {
    state = MachineStates::Burned;
    HideClock();
    Show(Stage::Burned);
    PlaySfx(rules.burnSfx);

    level::GameController& game = level::GameController::Instance();
    game.OnFoodBurned(DishId());
    const level::Condition condition = game.Goal().condition;
    // Under the no-burn goal the violation message takes the place of the general one; the two are
    // never both sent.
    if (condition == level::Condition::NoBurn) {
        game.SendMessageBurnedViolate(rules.raisesViolation ? Position() + ABOVE_STATION : Position());
    } else {
        core::MessageManager::Instance().SendMessage(
            {core::CookingMessageType::OnFoodBurned, {int(condition), Position() + ABOVE_STATION, this}});
    }
}

void BurnableMachine::OnSelect() {
    if (!isPlaying) return;
    if (rules.pulses) Pulse();
    ServeFood();
}

bool BurnableMachine::ServeFood() {
    const double now = engine::Time().game;
    const bool acted = Act(now - clickTimeStamp < DOUBLE_TAP_SECONDS);
    // A tap that did nothing is always stamped, so the first tap on burned food arms the double
    // tap and a second within DOUBLE_TAP_SECONDS tosses it. Whether a tap that acted can count as
    // the first of a pair is up to the rules.
    if (!acted || rules.stampsActingTaps) clickTimeStamp = now;
    return acted;
}

bool BurnableMachine::Act(bool isDoubleTap) {
    if (state == MachineStates::Burned && isDoubleTap) {
        TossFood();
        return true;
    }
    // HandOn() is tried only for a finished dish. If nothing accepts it, the station stays
    // Completed and any burn countdown goes on.
    if (state != MachineStates::Completed || !HandOn()) return false;
    Empty();
    return true;
}

bool BurnableMachine::HandOn() {
    return StoreOnFirstPlate(plates, foodId);
}

void BurnableMachine::TossFood() {
    Empty();
    Bin().TossTrash(foodId);
}

level::Bin& BurnableMachine::Bin() const {
    return *engine::Ref(engine::Find<TrashBinController>());
}

void BurnableMachine::Empty() {
    state = MachineStates::Standby;
    HideClock();
    engine::SetActive(view.antiOverCookEffect, false);
    ShowTapArea(false);
    Show(Stage::Empty);
}

void BurnableMachine::BackToWorkingStatus() {
    // Without burn times burnTime is never set, so there is nothing to restore. Otherwise the dish
    // gets its whole waiting time again.
    if (!rules.burnTimes) return;
    state = MachineStates::Completed;
    timeRemain = burnTime;
    ShowTapArea(true);
    Show(Stage::Restored);
}

void BurnableMachine::Show(Stage stage) {
    const StageCues& cues = rules.cues;
    switch (stage) {
        case Stage::Empty:
            return Play(cues.empty);
        case Stage::Cooking:
            // A workDuration of zero or less would make the speed below meaningless, so the clip
            // then plays as an ordinary cue. Otherwise doubling the duration halves the speed.
            if (!rules.stretchesCookingClip || workDuration <= 0) return Play(cues.cooking);
            return view.foods.front()->PlayAnimation(cues.cooking.clip, true, COOKING_CLIP_SECONDS / workDuration);
        case Stage::Done:
        case Stage::Restored:
            return Play(cues.done);
        case Stage::Burned:
            return Play(cues.burned);
    }
}

void BurnableMachine::ShowTapArea(bool hasDish) {
    if (rules.taps == BurnRules::Taps::WhileDishWaits) SetTappable(hasDish);
}

void LockableSlot::SetUnlocked(bool value) {
    isUnlock = value;
    // The slot must also be a Machine; the cast to a reference throws std::bad_cast if it is not.
    const StationView& view = dynamic_cast<Machine&>(*this).View();
    view.ShowLocked(!value);
    view.tapArea->SetEnabled(value);
}

}  // namespace kitchen
