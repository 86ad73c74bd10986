#include "guidance/scripted/scripted_tutorial_controller.h"

#include "kitchen/stations/batch_machine.h"
#include "level/game_controller.h"

namespace guidance {

namespace {

/// A batch station has not finished before it has filled its plates.
bool HasFinished(const kitchen::Machine& station) {
    if (dynamic_cast<const kitchen::BatchMachine*>(&station)) return station.IsMachineStandby();
    return station.State() != kitchen::MachineStates::Working;
}

}  // namespace

void ScriptedTutorialController::OnCreate() {
    GetObject().Add<engine::Canvas>(LEVEL_OVERLAY_LAYER - 1);
    GetObject().Add<engine::Blocker>();
}

void ScriptedTutorialController::BeginStep() {
    if (current < script.size()) {
        Start(DelayStep());
        return;
    }
    level::GameController::Instance().ManualStartGameLoop();
    GetObject().Destroy();
}

engine::Sequence ScriptedTutorialController::DelayStep() {
    const Delay& delay = script[current].after;
    if (delay.cooking) AddFocusMarker(GetObject(), ui::TapRect(delay.cooking->GetObject()));
    co_await engine::Seconds(delay.seconds());
    co_await engine::Until([&delay] { return !delay.cooking || HasFinished(*delay.cooking); });
    GetObject().DestroyChildren();
    ShowStep();
}

void ScriptedTutorialController::ShowStep() {
    const Step& step = script[current];
    if (overlay) overlay->Dismiss();
    overlay = TutorialOverlay::Create("tutorial_step", LEVEL_OVERLAY_LAYER);
    overlay->Freeze();
    overlay->onTap.Connect(*this, [this] { OnTap(); });
    overlay->Show(step.prompt);
    if (step.onShown) step.onShown();
}

void ScriptedTutorialController::OnTap() {
    const Step& step = script[current++];
    overlay->GetObject().interactable = false;
    step.lingers ? overlay->Thaw() : overlay->Dismiss();
    if (step.onTap) engine::Contain(step.onTap);
    BeginStep();
}

}  // namespace guidance
