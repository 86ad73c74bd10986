/*
 * Holds two separate helpers, a hand that is pointed on request and a watcher that prompts an idle
 * player. The watcher restarts its count at any press and destroys its own object once the prompt
 * is tapped.
 */
#include "guidance/overlays/hints.h"

#include "level/game_controller.h"

namespace guidance {

using namespace engine::literals;
using level::GameController;

void InstructionCanvasController::OnCreate() {
    Hand = ui::AddHand(GetObject());
    TurnOff();
}

void InstructionCanvasController::InitUI(engine::Vec2 position, engine::Object* parent) {
    if (parent) GetObject().SetParent(parent, false);
    GetObject().SetActive(true);
    // Pointing comes last, so that the world position holds under the new parent.
    Hand->PointAt(position);
}

void ReadyCookingTutorial::OnStart() {
    // Game time is counted, so a stopped clock does not add to the idle time.
    instructionTime = engine::Time().game;
    engine::GetInput().onAnyPress.Connect(*this, [this](engine::Vec2) { instructionTime = engine::Time().game; });
}

void ReadyCookingTutorial::OnUpdate() {
    if (engine::Time().game - instructionTime >= IDLE_SECONDS) CanShowTut();
}

bool ReadyCookingTutorial::CanShowTut() {
    if (isShow || GameController::Instance().IsEndGame()) return false;
    // Never reset, so the calls that OnUpdate goes on making after the limit return at once.
    isShow = true;
    GameController::Instance().SetShowAds(true);
    readyCookingTutorial = TutorialOverlay::Create("ready_tutorial", LEVEL_OVERLAY_LAYER);
    readyCookingTutorial->onTap.Connect(*this, [this] { OnClickReadyTut(); });
    readyCookingTutorial->Show({.says = "tut_ready"_tr, .chefClip = "wave"});
    return true;
}

void ReadyCookingTutorial::OnClickReadyTut() {
    GameController::Instance().SetShowAds(false);
    if (readyCookingTutorial) readyCookingTutorial->Dismiss();
    GetObject().Destroy();
}

}  // namespace guidance
