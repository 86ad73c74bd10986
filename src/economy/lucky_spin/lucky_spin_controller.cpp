/*
 * Shows the prize wheel's button while the wheel is on offer, and opens the wheel's panel. Once a
 * second the button is matched to the availability rule and the alert to whether a free spin is
 * due. A tap, the one-time introduction and a purchase completed in the shop all reach the panel
 * through OpenPanel, which also marks that a popup was shown.
 */
#include "economy/lucky_spin/lucky_spin_controller.h"

#include "core/data/player_classify_controller.h"
#include "core/shop_access.h"
#include "core/tool_helper.h"
#include "economy/countdown.h"
#include "economy/home_access.h"
#include "economy/lucky_spin/lucky_spin_panel.h"
#include "platform/preferences.h"
#include "ui/kit.h"

namespace economy {

using namespace engine::literals;

namespace {

constexpr const char* INTRODUCED = "HasShowLuckySpin";

}  // namespace

bool LuckySpinController::IsAvailable() {
    const core::LuckySpinData& spin = core::PlayerClassifyController::Instance().luckySpinData;
    return spin.active && spin.IsUnlockLevel() && core::ToolHelper::IsNowBetween(spin.timeStart, spin.timeEnd);
}

bool LuckySpinController::WasIntroduced() {
    return platform::Prefs().GetInt(INTRODUCED) == 1;
}

void LuckySpinController::OnCreate() {
    const auto parts =
        ui::FeatureButton(GetObject(), "lucky_spin", "economy/wheel_icon", "lucky_spin_button"_tr, ui::Tone::Blue);
    parts.button.onClick.Connect(*this, [this] { OnClickOpenPanel(); });
    luckySpinBtn = parts.button.GetObject();
    alert = parts.alert;
    EverySecond(*this, [this] { Refresh(); });
}

void LuckySpinController::Refresh() {
    luckySpinBtn->SetActive(IsAvailable());
    alert->SetActive(LuckySpinPanel::SecondsToFreeSpin() == 0);
}

bool LuckySpinController::TryIntroduce() {
    if (!IsAvailable() || WasIntroduced()) return false;
    // Stored before the panel opens, so a later call returns false and the wheel introduces itself
    // once.
    platform::Prefs().SetInt(INTRODUCED, 1);
    OpenPanel();
    return true;
}

void LuckySpinController::OnClickOpenPanel() {
    if (taps.Accept()) OpenPanel();
}

LuckySpinPanel& LuckySpinController::OpenPanel() {
    MarkPopupShown();
    return ui::AddPanel<LuckySpinPanel>(Home().CameraCanvas(), "lucky_spin_panel");
}

void LuckySpinController::OpenAndSpinIAP() {
    OpenPanel().OnSpinIAP();
}

void LuckySpinShop::OnSpinIAP() {
    // An open shop is closed first; with or without one, the spin starts on a newly added panel.
    if (auto* shop = engine::Find<core::ShopAccess>()) shop->CloseShopPanel();
    LuckySpinController::Instance().OpenAndSpinIAP();
}

}  // namespace economy
