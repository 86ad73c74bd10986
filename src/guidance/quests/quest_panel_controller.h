#pragma once

#include "guidance/quests/quest_views.h"

namespace core {
class HomeScreen;
}

namespace guidance {

/// The quest window: the countdown, a row for each quest, and the chest that three claims earn. It is made anew for
/// every opening and stays off the back-stack.
class QuestPanelController : public ui::Panel {
public:
    explicit QuestPanelController(core::HomeScreen& home) : home(home) {}

    void UpdatePanelDisplay();
    /// The chest.
    void OnClickClaim();
    void OnClickClose();

private:
    void OnCreate() override;
    void ShowCountdown();

    core::HomeScreen& home;
    QuestPanelView view;
};

}  // namespace guidance
