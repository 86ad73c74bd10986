#pragma once

#include "engine/object.h"

namespace guidance {
class InstructionCanvasController;
}

namespace menu {

class MainMenuController;

/// Points the way on for a player who sits on an upgrade tab without touching anything.
class IdleHint : public engine::Component {
public:
    explicit IdleHint(MainMenuController& home) : home(home) {}

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPress();

    MainMenuController& home;
    engine::Ref<guidance::InstructionCanvasController> hand;
    double instructionTime = 0;
    bool canInstruction = true;
};

}  // namespace menu
