#pragma once

#include "guidance/overlays/tutorial_overlay.h"

namespace guidance {

/// The home screen's pointing hand, hidden at first. Its caller decides when and where.
class InstructionCanvasController : public engine::Component {
public:
    /// Shows it at a world position, in front of what `parent` holds when one is given.
    void InitUI(engine::Vec2 position, engine::Object* parent);
    void TurnOff() { GetObject().SetActive(false); }

private:
    void OnCreate() override;

    engine::Ref<ui::Hand> Hand;
};

/// Asks a player who has not touched a level for a while whether they are ready to cook, once.
class ReadyCookingTutorial : public engine::Component {
public:
    /// Shows the hint, unless it has been shown or the level is over.
    bool CanShowTut();
    void OnClickReadyTut();

private:
    static constexpr double IDLE_SECONDS = 8;

    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<TutorialOverlay> readyCookingTutorial;
    double instructionTime = 0;
    bool isShow = false;
};

}  // namespace guidance
