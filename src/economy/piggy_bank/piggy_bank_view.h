#pragma once

#include "engine/controls.h"
#include "engine/rig.h"

namespace ui {
class ProgressBar;
}

namespace services {
class CookingIAPButton;
}

namespace economy {

struct PiggyButtonView {
    engine::Ref<engine::Button> piggyBankBtn;
    engine::Ref<engine::Object> notify;
    engine::Ref<engine::Text> caption;
    engine::Ref<ui::ProgressBar> progressImg;
};

PiggyButtonView BuildPiggyButtonView(engine::Object& slot);

/// What the piggy's window shows.
struct PiggyFigures {
    int level, rubies, minimum, storage;
};

struct PiggyPanelView {
    engine::Ref<engine::Object> body, storageProgress, inforLayer;
    engine::Ref<engine::Text> timeLeftText;
    engine::Ref<services::CookingIAPButton> buyBtn;
    engine::Ref<engine::Button> inforBtn, hideInforBtn, close;
};

PiggyPanelView BuildPiggyPanelView(engine::Object& root, const PiggyFigures& figures);

/// The pig alone in the middle of the screen, for its two animations.
struct PiggyStage {
    engine::Ref<engine::Rig> pig;
    /// Both hidden at first.
    engine::Ref<ui::ProgressBar> bar;
    engine::Ref<engine::Object> confetti;
};

PiggyStage BuildPiggyStage(engine::Object& root, int level);

}  // namespace economy
