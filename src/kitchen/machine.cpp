/*
 * Holds what the stations of a kitchen have in common: tap wiring, the work timer, the clock and
 * the clips of their foods. OnCreate connects the taps and OnStart reads the work time, which
 * StartWork then copies into the timer. A derived station calls StartWork, then CountDownWork once
 * a frame until it returns true, and changes the state itself.
 */
#include "kitchen/machine.h"

#include "engine/world.h"
#include "kitchen/feedback.h"
#include "kitchen/machine_clock_controller.h"
#include "kitchen/plates.h"
#include "kitchen/views/fittings_view.h"

namespace kitchen {

Machine::Machine(StationSetup setup)
    : id(setup.id),
      foodId(setup.foodId),
      upgrades(setup.isEvent),
      plates(std::move(setup.plates)),
      view(std::move(setup.view)),
      processSfx(setup.processSfx) {}

void Machine::OnCreate() {
    // Kept before any pulse can change it, as Pulse hands it to TapPulse as the normal scale.
    originScale = GetObject().scale;
    if (!view.tapArea) return;
    view.tapArea->onSelect.Connect(*this, [this] { OnSelect(); });
    view.tapArea->onDeselect.Connect(*this, [this] { OnSelectUp(); });
}

void Machine::OnEnable() {
    core::MessageManager::Instance().AddSubcriber(core::CookingMessageType::OnGameEnd, *this);
}

void Machine::OnDisable() {
    // The manager may already be gone, and then there is nothing to unsubscribe from.
    if (auto* bus = core::MessageManager::TryInstance())
        bus->RemoveSubcriber(core::CookingMessageType::OnGameEnd, *this);
}

void Machine::OnStart() {
    workDuration = upgrades.WorkTime(id);
    // The clock is an object of its own outside the station, so OnDestroy has to dispose of it.
    if (view.clockPos) activeClock = MachineClockController::Spawn(view.clockPos->WorldPosition());
    if (view.body) view.body->SetMachineSkin(upgrades.MachineLevel(id));
    for (const auto& food : view.foods) food->SetMachineSkin(upgrades.IngredientLevel(foodId));
}

void Machine::OnDestroy() {
    if (activeClock) activeClock->Dispose();
}

MachineClockController* Machine::ActiveClock() const {
    return activeClock.Get();
}

float Machine::CookingProgress() const {
    // With 2 of 8 seconds left this is 1 - 0.25 = 0.75. A work time of zero counts as done and
    // avoids the division.
    return workDuration > 0 ? engine::Clamp01(1 - timeRemain / workDuration) : 1;
}

void Machine::StartWork(EffectPlace instantCookEffect, bool soundsWhenStarted) {
    const bool isInstant = IsActive(Booster::InstantCook);
    // The duration itself changes, not just the timer, so that CookingProgress still starts at 0.
    if (isInstant) workDuration = INSTANT_COOK_SECONDS;
    timeRemain = workDuration;
    state = MachineStates::Working;
    if (isInstant) ShowInstantCookEffect(Position() + instantCookEffect.offset, instantCookEffect.scale);
    if (soundsWhenStarted) PlaySfx(processSfx);
}

bool Machine::CountDown() {
    timeRemain -= engine::Time().delta;
    // The timer may pass below zero, and this stays true until it is set again.
    return timeRemain <= 0;
}

bool Machine::CountDownWork() {
    const bool isDone = CountDown();
    if (activeClock) activeClock->SetFillAmount(CookingProgress(), true);
    return isDone;
}

void Machine::HideClock() {
    if (activeClock) activeClock->HideClock();
}

void Machine::Pulse() {
    TapPulse(*this, originScale);
}

void Machine::Play(Cue cue) {
    if (cue.clip.empty()) return;
    for (const auto& food : view.foods) food->PlayAnimation(cue.clip, cue.loops);
}

void Machine::PauseAnimation() {
    for (const auto& food : view.foods) food->Pause();
}

void Machine::SetTappable(bool tappable) {
    if (view.tapArea) view.tapArea->SetEnabled(tappable);
}

void Machine::ShowAutoServe() const {
    ShowAutoServeEffect(Position());
}

void Machine::ShowPlates(int count) {
    // A count of 0 hides them all; one beyond the number of plates shows them all.
    for (int i = 0; i < std::ssize(plates); ++i) level::ObjectOf(*plates[i]).SetActive(i < count);
}

}  // namespace kitchen
