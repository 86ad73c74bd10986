#pragma once

#include "guidance/overlays/tutorial_overlay.h"

namespace kitchen {
class Machine;
}

namespace guidance {

class Stage;

/// The game time that passes before a step.
struct Delay {
    Delay(double fixed) : seconds([fixed] { return fixed; }) {}
    Delay(std::function<double()> seconds, engine::Ref<kitchen::Machine> cooking)
        : seconds(std::move(seconds)), cooking(std::move(cooking)) {}

    /// Asked when the wait begins.
    std::function<double()> seconds;
    /// Marked during the wait, which lasts as long whatever the station does meanwhile.
    engine::Ref<kitchen::Machine> cooking;
};

/// One overlay of a scripted tutorial, and the kitchen action behind its tap.
struct Step {
    Delay after;
    Prompt prompt;
    engine::Action onTap = {};
    engine::Action onShown = {};
    bool lingers = false;  ///< the overlay stays up while the wait for the next step runs
};

using Script = std::vector<Step>;

/// Walks the player through a script, strictly in order: a wait, then an overlay over the frozen game, whose tap works
/// the real kitchen. The kitchen takes the player's own taps during the waits, and the overlays do not wait for it.
/// The last tap starts the level's loop.
class ScriptedTutorialController : public engine::Component {
public:
    /// Before the scene starts. Throws as the stage does; without a script the level starts at once.
    void Prepare(Stage& stage) { script = WriteScript(stage); }

protected:
    /// Places the tutorial's customers and lists its steps.
    virtual Script WriteScript(Stage&) const { return {}; }

private:
    void OnCreate() override;
    void OnStart() override { BeginStep(); }

    void BeginStep();
    engine::Sequence DelayStep();
    void ShowStep();
    void OnTap();

    Script script;
    std::size_t current = 0;
    engine::Ref<TutorialOverlay> overlay;
};

}  // namespace guidance
