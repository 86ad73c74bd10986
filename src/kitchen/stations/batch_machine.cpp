/*
 * Drives a batch from Standby through Working and Completed back to Standby, with BatchRules
 * choosing what starts it, how long it is held and what a tap does. OnUpdate() advances the
 * countdowns, FillIngredent() is the way into Working, and Store() puts dishes on the ready
 * plates. Subclasses replace single steps, and timeRemain serves the hold once the work is done.
 */
#include "kitchen/stations/batch_machine.h"

#include "kitchen/machine_clock_controller.h"
#include "kitchen/plates.h"

namespace kitchen {

using Trigger = BatchRules::Trigger;
using PlatesShown = BatchRules::PlatesShown;

void BatchMachine::OnStart() {
    UnburnableMachine::OnStart();
    isMachineUnlock = upgrades.IsMachineUnlocked(id);
    view.ShowLocked(!isMachineUnlock);
    if (!isMachineUnlock) ActiveClock()->Dispose();
    if (rules.platesShown == PlatesShown::ByCount) ShowPlates(upgrades.OpenSlots(id));
    if (rules.platesShown == PlatesShown::ByLevel) ShowPlates(isMachineUnlock ? upgrades.MachineLevel(id) : 0);
    if (rules.trigger == Trigger::Itself) Start(StartFirstBatch());
    if (rules.trigger == Trigger::Holder && !rules.servesOnTap) SetTappable(false);
}

engine::Sequence BatchMachine::StartFirstBatch() {
    // This first batch does not wait for an empty plate, unlike the later ones that OnUpdate()
    // starts. If a batch is already under way by then, FillIngredent() refuses.
    co_await engine::NextFrame();
    FillIngredent();
}

std::vector<std::string_view> BatchMachine::Clips() const {
    return {rules.working.clip, rules.finished.clip, rules.stored.clip};
}

bool BatchMachine::IsFilling(int spot) const {
    return state != MachineStates::Standby && plates[spot]->IsReady();
}

bool BatchMachine::FillIngredent() {
    if (state != MachineStates::Standby) return false;
    StartWork(rules.instantCookEffect, rules.soundsWhenStarted);
    Play(rules.working);
    return true;
}

void BatchMachine::OnUpdate() {
    if (!isPlaying) {
        Rest();
    } else if (state == MachineStates::Standby) {
        if (rules.trigger == Trigger::Itself && FirstReadyPlate(plates) != NO_PLATE) FillIngredent();
    } else if (state == MachineStates::Working) {
        if (CountDownWork()) Finish();
    } else if (CountDown()) {
        Store();
    }
}

void BatchMachine::Finish() {
    state = MachineStates::Completed;
    HideClock();
    Play(rules.finished);
    if (rules.ringsWhenFinished) PlaySfx(sfx::COMPLETE);
    // Without a hold the plates are filled within this same call, and Completed is never seen by
    // OnUpdate().
    if (!rules.hold) return Store();
    timeRemain = *rules.hold;
}

void BatchMachine::Store() {
    if (rules.ringsWhenStored && isMachineUnlock) PlaySfx(sfx::COMPLETE);
    for (int i = 0; i < std::ssize(plates); ++i) {
        if (IsFilling(i)) plates[i]->StoreCookedFood(foodId);
    }
    Play(rules.stored);
    // Has to follow the loop: IsFilling() is false in Standby, so resetting the state earlier
    // would leave every plate unfilled.
    state = MachineStates::Standby;
}

void BatchMachine::OnSelect() {
    if (rules.servesOnTap) {
        if (ServeFromPlates()) FillIngredent();
    } else if (TakesStartingTap()) {
        Pulse();
        FillIngredent();
    }
}

bool BatchMachine::TakesStartingTap() const {
    if (!isPlaying || !isMachineUnlock) return false;
    return rules.trigger == Trigger::Tap ||
           (rules.trigger == Trigger::TapWithEmptyPlate && FirstReadyPlate(plates) != NO_PLATE);
}

bool BatchMachine::ServeFromPlates() {
    if (!IsOrdered(foodId) || !OfferFirstDish(plates)) return false;
    // Abandons the current batch, so that the FillIngredent() call in OnSelect() is not refused.
    state = MachineStates::Standby;
    return true;
}

}  // namespace kitchen
