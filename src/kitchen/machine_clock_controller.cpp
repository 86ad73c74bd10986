/*
 * Creates a station's clock and switches between its faces, keeping at most one shown, the one
 * that currentActiveClock names.
 */
#include "kitchen/machine_clock_controller.h"

#include "engine/scenes.h"
#include "kitchen/views/fittings_view.h"

namespace kitchen {

MachineClockController& MachineClockController::Spawn(engine::Vec2 spawnPos) {
    engine::Object* canvas = engine::FindObject("CanvasWorld");
    // Without the canvas, the clock becomes an object with no parent given.
    engine::Object& clock = canvas ? canvas->AddChild("clock") : engine::CreateObject("clock");
    clock.SetWorldPosition(spawnPos);
    return clock.Add<MachineClockController>(BuildClockFaces(clock));
}

void MachineClockController::SetFillAmount(float fillAmount, bool isCooking) {
    // Exactly 0.75 is still WARNING; 0.8 is DANGER.
    const Face face = isCooking ? COOKING : fillAmount > DANGER_THRESHOLD ? DANGER : WARNING;
    // Called only on a change, or the pop would restart with each update.
    if (face != currentActiveClock) Show(face);
    clocks[face].fillLayer->fill.amount = engine::Clamp01(fillAmount);
}

void MachineClockController::Show(Face face) {
    // Must come first, while currentActiveClock still names the old face.
    HideClock();
    currentActiveClock = face;
    engine::Object& root = *clocks[face].root;
    root.SetActive(true);
    if (face != DANGER) Tweens().Scale(root.Scaled(0), 1, POP_SECONDS).Eased(engine::Ease::OutQuint);
}

void MachineClockController::HideClock() {
    // NONE is -1 and must not be used as an index.
    if (currentActiveClock != NONE) engine::SetActive(clocks[currentActiveClock].root, false);
    currentActiveClock = NONE;
}

}  // namespace kitchen
