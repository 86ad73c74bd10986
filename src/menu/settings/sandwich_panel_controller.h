#pragma once

#include "engine/controls.h"
#include "engine/rig.h"
#include "menu/progress.h"

namespace menu {

class SettingPanelController;

/// The home screen's side menu: a button that unfolds the settings and the daily reward. A press anywhere else folds
/// it up again.
class SandwichPanelController : public engine::Component {
public:
    explicit SandwichPanelController(SettingPanelController& settings) : settingPanel(settings) {}

    void OnClickSandwichBtn();
    void OnClickSettingBtn();
    void CloseMenu() { SetOpen(false); }
    /// The cell for the daily reward's button, which shows once that feature has opened.
    engine::Object& AddDailyRewardSlot();
    void SetActiveDailyRw();
    void OnHideAchivementNotification(bool active);

private:
    void OnCreate() override;
    void OnPress(engine::Vec2 at);
    void SetOpen(bool open);

    SettingPanelController& settingPanel;
    engine::Ref<engine::Object> drawer, tray, btnDailyReward, sandwichNoti;
    engine::Ref<engine::Animator> anim;
    TapGuard taps;
};

}  // namespace menu
