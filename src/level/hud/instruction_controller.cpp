/*
 * Shows and hides a pointing hand: it starts hidden, and Init restores its first scale and
 * activates it before aiming and playing it.
 */
#include "level/hud/instruction_controller.h"

namespace level {

void InstructionController::OnCreate() {
    GetObject().z = -0.5f * engine::UNIT;
    originScale = GetObject().scale;
    hand = ui::AddHand(GetObject());
    TurnOff();
}

void InstructionController::Init(engine::Vec2 position, std::string_view animName) {
    GetObject().scale = originScale;
    GetObject().SetActive(true);
    hand->PointAt(position);
    hand->Play(animName);
}

}  // namespace level
