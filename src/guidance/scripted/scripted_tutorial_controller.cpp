#include "guidance/scripted/scripted_tutorial_controller.h"

#include "kitchen/machine.h"
#include "level/game_controller.h"

namespace guidance {

void ScriptedTutorialController::OnCreate() {
    // For the focus marker, which takes no taps.
    GetObject().Add<engine::Canvas>(LEVEL_OVERLAY_LAYER - 1);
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
    // A station counts its time down frame by frame, and may come to the end of the same time a frame later.
    if (delay.cooking && delay.cooking->State() == kitchen::MachineStates::Working) co_await engine::NextFrame();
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
