/*
 * Controls the home button that leads to the December calendar. OnCreate leaves it hidden until
 * the stored introduction flag is set; TryIntroduce sets that flag, reveals the button and puts a
 * coach mark on it, whose tap opens the window just as the button does. The window calls back to
 * SetActiveNoti when its days change.
 */
#include "economy/december/daily_noel_controller.h"

#include "economy/coach_mark.h"
#include "economy/december/christmas_event_config.h"
#include "economy/december/daily_noel_panel_controller.h"
#include "economy/home_access.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "ui/kit.h"

namespace economy {

using namespace engine::literals;
using platform::Prefs;

namespace {

constexpr const char* INTRODUCED = "TutFisrtDaillyNoel";

}  // namespace

bool DailyNoelController::CheckLevelActive() {
    return ChristmasEventConfig::Instance().IsActiveDailyNoel();
}

void DailyNoelController::OnCreate() {
    const auto parts = ui::FeatureButton(GetObject(), "december_calendar", "economy/december_tree",
                                         "december_button"_tr, ui::Tone::Red);
    parts.button.onClick.Connect(*this, [this] { OnClickOpen(); });
    btnDaillyNoel = parts.button.GetObject();
    noti = parts.alert;
    // Both are needed: a running calendar that was not introduced stays hidden for TryIntroduce to
    // reveal.
    btnDaillyNoel->SetActive(CheckLevelActive() && Prefs().GetInt(INTRODUCED) == 1);
    SetActiveNoti();
}

bool DailyNoelController::TryIntroduce() {
    // A calendar that is not running leaves the flag alone, so the introduction can still come
    // later.
    if (!CheckLevelActive() || Prefs().GetInt(INTRODUCED) != 0) return false;
    Prefs().SetInt(INTRODUCED, 1);
    // Has to come before the coach mark, which ignores a hidden target and would then take a tap
    // anywhere.
    btnDaillyNoel->SetActive(true);
    Home().ArrangeButtons();
    Home().SetShowUI();
    CoachMark::Show(Home().OverlayCanvas(), {"december_intro", "december_intro"_tr, btnDaillyNoel},
                    Guarded([this] { OnClickOpen(); }));
    return true;
}

void DailyNoelController::SetActiveNoti() {
    // Only today's gift lights the alert; yesterday's, which costs a video, does not.
    noti->SetActive(!DailyNoelElement::IsClaimed(platform::LocalNow().Day()));
}

void DailyNoelController::OnClickOpen() {
    if (!CheckLevelActive()) return btnDaillyNoel->SetActive(false);  // December ended while the screen was up
    onOfferSlot(ui::AddPanel<DailyNoelPanelController>(Home().CameraCanvas(), "december_panel").OfferSlot());
}

}  // namespace economy
