/*
 * Builds the home screen's folding side menu and keeps its state. Whether it is open is held in
 * the UI controller rather than here, so other code can read it. The menu button and presses
 * outside the menu both lead to SetOpen, which plays the matching clip and settles the drawer
 * after a delay. The two buttons share one tap guard, so a tap on either can hold off the other.
 */
#include "menu/settings/sandwich_panel_controller.h"

#include "core/home_screen.h"
#include "core/ui_controller.h"
#include "menu/settings/setting_panel_controller.h"
#include "ui/kit.h"

namespace menu {

using namespace engine;

namespace {

constexpr double MENU_QUIET_SECONDS = 0.15;
constexpr double SETTINGS_QUIET_SECONDS = 0.5;
/// The longer of the two folding clips.
constexpr float FOLD_SECONDS = 0.2f;
constexpr float FIRST_ROW_Y = -140;
constexpr float ROW_PITCH = 160;

// Returns a reference to the shared flag, so assigning to the result changes it for everyone.
bool& IsSandwichOpen() {
    return core::UIController::Instance().IsShowSandwichBtn;
}

void FitTray(Object& tray, int rows) {
    const float height = 70 + ROW_PITCH * float(rows);
    // Moving the centre down by half the height keeps the top edge at 0, so the tray grows
    // downwards: one row gives a height of 230 at y -115, two rows 390 at -195.
    tray.At(0, -height / 2).Sized({176, height});
}

}  // namespace

void SandwichPanelController::OnCreate() {
    drawer = GetObject().AddChild("drawer");
    tray = ui::Card(*drawer, {}, {}, ui::Outlined(ui::CREAM, 40)).Add<Blocker>().GetObject();
    const ui::FeatureButtonParts settings =
        ui::FeatureButton(drawer->AddChild("settings_slot", {0, FIRST_ROW_Y}), "settings", "icons/settings",
                          "menu_settings"_tr, ui::Tone::Teal);
    btnDailyReward = drawer->AddChild("daily_reward_place", {0, FIRST_ROW_Y - ROW_PITCH});
    Button& sandwich = ui::IconButton(GetObject(), "side_menu_button", "icons/menu", {}, ui::Tone::Orange);
    sandwichNoti = ui::AlertBadge(sandwich.GetObject(), {44, 36}, 44);

    // The UI controller's flag may still be set from an earlier home screen, while this drawer
    // starts folded; the two must agree or the first tap would do nothing.
    IsSandwichOpen() = false;
    anim = GetObject().Add<Animator>("menu/side_menu");
    drawer->SetActive(false);
    FitTray(*tray, 1);
    btnDailyReward->SetActive(false);
    if (gate::DAILY_REWARD.IsPassed()) SetActiveDailyRw();
    settings.alert.SetActive(core::Data().CheckVersion());
    OnHideAchivementNotification(false);

    sandwich.onClick.Connect(*this, [this] { OnClickSandwichBtn(); });
    settings.button.onClick.Connect(*this, [this] { OnClickSettingBtn(); });
    GetInput().onAnyPress.Connect(*this, [this](Vec2 at) { OnPress(at); });
}

void SandwichPanelController::OnClickSandwichBtn() {
    if (taps.Accept(MENU_QUIET_SECONDS)) SetOpen(!IsSandwichOpen());
}

void SandwichPanelController::OnClickSettingBtn() {
    if (taps.Accept(SETTINGS_QUIET_SECONDS)) settingPanel.OnShow();
}

void SandwichPanelController::OnPress(Vec2 at) {
    if (!IsSandwichOpen()) return;
    // Presses on the menu's own objects are left to their buttons. Folding on a press of the menu
    // button would let the click that follows open the menu again.
    const PointerTarget* target = GetInput().TargetAt(at);
    if (!target || !target->GetObject().IsUnder(GetObject())) CloseMenu();
}

void SandwichPanelController::SetOpen(bool open) {
    // Stores the new state and compares the old one, so a request for the present state ends here
    // without replaying a clip.
    if (std::exchange(IsSandwichOpen(), open) == open) return;
    Tweens().KillAll();
    // The drawer must be active for either clip to be seen; when folding, it is switched off by
    // the delayed step below. Until that step it takes no input.
    drawer->SetActive(true);
    drawer->interactable = false;
    // A newer player's menu unfolds more slowly and nods at the settings.
    const char* suffix = gate::SETTLED_SIDE_MENU.IsPassed() ? "_0" : "_1";
    anim->Play(std::string(open ? "Appear" : "Disappear") + suffix);
    // Its buttons count as ready only when a tap on them would no longer be dropped.
    After(open ? float(SETTINGS_QUIET_SECONDS) : FOLD_SECONDS, [this, open] {
        drawer->SetActive(open);
        drawer->interactable = true;
    });
}

Object& SandwichPanelController::AddDailyRewardSlot() {
    // The slot hangs under the place for the daily reward, so a button put there early stays
    // hidden until SetActiveDailyRw turns that place on.
    return btnDailyReward->AddChild("slot", {}, core::HOME_SLOT_SIZE);
}

void SandwichPanelController::SetActiveDailyRw() {
    btnDailyReward->SetActive(true);
    FitTray(*tray, 2);
}

void SandwichPanelController::OnHideAchivementNotification(bool) {
    // The argument has no effect: the badge follows the version check, like the alert on the
    // settings button inside.
    sandwichNoti->SetActive(core::Data().CheckVersion());
}

}  // namespace menu
