/*
 * Leads the player through the home screen with overlays that stand in for the control they point
 * at. A static Spawn makes the panel, may wait a moment, and calls Show with a locator. The tap
 * comes back to the panel's OnClick, which in the end dismisses it and calls the window's own
 * handler or the caller's action. Controls and handlers are reached through the RestaurantWindow,
 * so one must exist whenever they are used.
 */
#include "guidance/menu_tutorials/menu_overlays.h"

#include "core/data/data_controller.h"
#include "core/home_screen.h"
#include "core/restaurant_window.h"
#include "economy/piggy_bank/piggy_bank_btn_controller.h"
#include "platform/analytics.h"
#include "services/analytics/api_controller.h"

namespace guidance {

using namespace engine::literals;
using core::RestaurantWindow;
using platform::GetAnalytics;
using Control = RestaurantWindow::Control;

namespace {

/// An overlay that swallows taps meanwhile waits in real time, so that no frozen clock can leave it there.
constexpr float PLAY_DELAY = 3, REPLAY_DELAY = 0.5f, TOOL_DELAY = 0.75f, ITEM_DELAY = 0.5f, PIGGY_DELAY = 1;
/// Beside the label, and low on the box.
constexpr engine::Vec2 FINGER_ON_PLAY{140, -10}, FINGER_ON_BOX{51, -67};

RestaurantWindow& Window() {
    return *engine::Ref(engine::Find<RestaurantWindow>());
}

/// The window makes its controls anew whenever it lists levels, so they are looked up each time.
Locator LocateControl(Control control) {
    // A control that is not there gives no rectangle, so the overlay waits for it and gives up if
    // it stays away.
    return [control] { return Locate(Window().FindControl(control))(); };
}

// Asks the input system what a tap at the control's position would hit. Hitting nothing counts as
// covered too, since the tap would not reach the control.
bool IsCovered(const engine::Object& control) {
    const engine::PointerTarget* top = engine::GetInput().TargetAt(control.WorldPosition());
    return !top || &top->GetObject() != &control;
}

void SetTab(int tab) {
    if (auto* home = engine::Find<core::HomeScreen>()) home->setIndexTab(tab);
}

template <class Overlay>
Overlay& HoldMenu(const char* name) {
    // The back key is held from the start, before any delay, so it cannot close the menu under a
    // waiting overlay. Dismiss or the overlay's destruction gives it back.
    auto& overlay = TutorialOverlay::Create<Overlay>(name, MENU_OVERLAY_LAYER);
    overlay.BlockBackKey();
    return overlay;
}

std::string BoosterText(const char* part, int itemId) {
    // Part "name" and item 3 look up the key booster_name_3.
    return engine::Tr(fmt::format("booster_{}_{}", part, itemId));
}

}  // namespace

void PlayBtnTutorialPanel::Spawn() {
    auto& panel = HoldMenu<PlayBtnTutorialPanel>("play_tutorial");
    // The menu stays usable during the wait; Reveal blocks taps once the prompt appears.
    panel.LetTapsThrough();
    SetTab(core::home_tab::LEVELS);
    panel.Start(panel.DelayActive());
}

engine::Sequence PlayBtnTutorialPanel::DelayActive() {
    co_await engine::Seconds(PLAY_DELAY);
    // Meanwhile the player may have opened a popup over the list, or left it.
    while (const engine::Object* play = Window().FindControl(Control::Play)) {
        // A covered button is tried again on the next frame, for as long as it takes. The loop
        // ends without a prompt only when the window no longer has a Play control.
        if (!IsCovered(*play)) {
            Show({.says = "tut_play"_tr, .target = LocateControl(Control::Play), .handOffset = FINGER_ON_PLAY});
            co_return;
        }
        co_await engine::NextFrame();
    }
    Dismiss();
}

void PlayBtnTutorialPanel::OnClick() {
    GetAnalytics().LogEvent("tut_playbtn_click");
    // The overlay lets go of the screen before the window acts, so that whatever Play opens does
    // not meet a held back key.
    Dismiss();
    Window().OnClickPlay();
}

void Level6_2TutorialPanel::Spawn() {
    auto& panel = HoldMenu<Level6_2TutorialPanel>("replay_tutorial");
    panel.Start(panel.DelayActive());
}

engine::Sequence Level6_2TutorialPanel::DelayActive() {
    co_await engine::RealSeconds(REPLAY_DELAY);
    // No Play control means that the level list is not showing, so it is opened first. The level
    // may take a moment to appear, which the overlay's arrival time allows for.
    if (!Window().FindControl(Control::Play)) Window().OnClickLevelSelect();
    SetTab(core::home_tab::LEVELS);
    Show({"tut_replay_level"_tr, LocateControl(Control::SelectedLevel)});
}

void Level6_2TutorialPanel::OnClickLevelBtnTut() {
    // The flag sends the next tap to OnClickPlay. The same panel stays up for both steps, and the
    // second Show replaces its prompt.
    hasChosenLevel = true;
    Show({.says = "tut_replay_play"_tr, .target = LocateControl(Control::Play), .handOffset = FINGER_ON_PLAY});
}

void Level6_2TutorialPanel::OnClickPlay() {
    Dismiss();
    Window().OnClickPlay();
    GetAnalytics().LogEvent("tutorial_complete");
}

void MysteryBoxTutorialPanel::Spawn(engine::Object& box) {
    HoldMenu<MysteryBoxTutorialPanel>("key_box_tutorial")
        .Show({.says = "tut_key_box"_tr, .target = Locate(box), .handOffset = FINGER_ON_BOX, .chefClip = "cheer"});
}

void MysteryBoxTutorialPanel::OnClick() {
    Dismiss();
    GetAnalytics().LogEvent("tut_mystery_key_box");
    // First, since the box blocks the screen again while it opens.
    if (auto* home = engine::Find<core::HomeScreen>()) home->SetInputBlocked(false);
    Window().OnClickBox();
}

void ToolPanelTutorial::Spawn() {
    auto& panel = HoldMenu<ToolPanelTutorial>("tool_tutorial");
    // The sound answers the opening of the tab at once, while the prompt itself comes after
    // TOOL_DELAY.
    panel.PopAtOnce();
    SetTab(core::home_tab::POPUP);
    services::APIController::Instance().LogEventUserTutStartUpgrade();
    panel.AfterReal(TOOL_DELAY, [&panel] { panel.Show({"tut_tool_tab"_tr, LocateControl(Control::MachinesTab)}); });
}

void ToolPanelTutorial::OnClick() {
    Dismiss();
    Window().OnClickMachineUpgrade();
}

ItemSelectTutorialPanel& ItemSelectTutorialPanel::Spawn(Lesson lesson, int itemId, engine::Object& button,
                                                        engine::Action onClickCallback) {
    auto& panel = HoldMenu<ItemSelectTutorialPanel>("booster_tutorial");
    panel.PopAtOnce();
    panel.onClickCallback = std::move(onClickCallback);
    SetTab(core::home_tab::POPUP);
    const engine::Caption says = lesson == Lesson::Buy ? "tut_booster_buy"_tr : "tut_booster_equip"_tr;
    // The prompt is made now but shown later. Its locator keeps a handle and looks at the button
    // afresh each time, so a button that goes away meanwhile makes the overlay time out.
    const Prompt prompt{says.With(BoosterText("name", itemId), BoosterText("effect", itemId)), Locate(button)};
    panel.AfterReal(ITEM_DELAY, [&panel, prompt] { panel.Show(prompt); });
    // The panel is returned so that the caller can go on to OnClickToPiggy.
    return panel;
}

void ItemSelectTutorialPanel::OnClick() {
    Dismiss();
    onClickCallback();
}

void ItemSelectTutorialPanel::OnClickToPiggy() {
    auto* piggy = engine::Find<economy::PiggyBankBtnController>();
    if (!piggy) return;
    // The timer runs on the piggy bank's button and the lambda captures nothing of this panel,
    // which may have been dismissed and gone by then.
    piggy->AfterReal(PIGGY_DELAY, [piggy] {
        // Asked after the delay, since the answer may have changed within that second. When it is
        // no, the restaurant's window stays open.
        if (!piggy->CanShowFullPiggyPanel()) return;
        piggy->ShowFullPiggyPanel();
        Window().CloseWindow();
    });
}

void FreeItemTutorialPanel::Spawn(int itemId, engine::Object& buyButton, engine::Action clickCallBack) {
    // Made without HoldMenu, so the back key keeps working here.
    auto& panel = Create<FreeItemTutorialPanel>("free_item_tutorial", MENU_OVERLAY_LAYER);
    panel.itemId = itemId;
    panel.onClickCallback = std::move(clickCallBack);
    panel.Show({"tut_booster_free"_tr.With(BoosterText("name", itemId)), Locate(buyButton)});
}

void FreeItemTutorialPanel::OnClick() {
    Dismiss();
    // The caller's action runs before the claim, so it sees the data as it stood until then.
    onClickCallback();
    core::Data().ClaimFree(itemId);
}

}  // namespace guidance
