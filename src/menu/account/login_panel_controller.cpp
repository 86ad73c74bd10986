/*
 * Builds the login popup in its variants and the separate logout question, both through
 * BuildDialog, whose buttons call back into the handlers here. A handler closes its panel first
 * and goes on only if Close() returned true; the database controller or the player data then does
 * the work. The reward variant pays its gift straight into the player data and saves it once at
 * the end.
 */
#include "menu/account/login_panel_controller.h"

#include "core/account/database_controller.h"
#include "core/data/data_controller.h"
#include "core/home_screen.h"
#include "economy/energy/energy_controller.h"
#include "menu/dialog.h"
#include "platform/logins.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"

namespace menu {

using namespace engine;
using core::DatabaseController;

namespace {

constexpr int LOGIN_RUBIES = 50;
constexpr int LOGIN_ENERGY_MINUTES = 30;

}  // namespace

bool IsPlatformSignInSupported() {
    return Use<platform::PlatformSignIn>().IsSupported();
}

LoginPanelController& LoginPanelController::Spawn(Object& parent, Variant variant) {
    auto& panel = ui::AddPanel<LoginPanelController>(parent, "login_panel");
    // Reward has content of its own; the other two variants share BuildLogins and differ there
    // only in their title.
    variant == Variant::Reward ? panel.BuildReward() : panel.BuildLogins(variant);
    panel.Open();
    return panel;
}

void LoginPanelController::BuildLogins(Variant variant) {
    Dialog dialog{.title = variant == Variant::LogIn ? "login_title"_tr : "login_save_title"_tr,
                  .ribbon = ui::Tone::Blue,
                  .picture = "icons/cloud",
                  .message = "login_message"_tr,
                  .buttons = {{"with_social", "login_with_social"_tr, [this] { OnClickLogIn(); }, ui::Tone::Blue}}};
    // Appended after the social button, so that one stays first in the list.
    if (IsPlatformSignInSupported()) {
        dialog.buttons.push_back(
            {"with_platform", "login_with_platform"_tr, [this] { OnClickSignInWithAppleId(); }, ui::Tone::Teal});
    }
    // front() is the social button, since the platform one can only follow it. The dialog is moved
    // from here, so it must not be read afterwards.
    signinFacebookBtn = BuildDialog(*this, std::move(dialog)).buttons.front()->GetObject();
}

// Gives no picture, so BuildDialog leaves the stage empty for the two item cards, set 120 units to
// either side of its centre.
void LoginPanelController::BuildReward() {
    const DialogView view =
        BuildDialog(*this, {.title = "login_reward_title"_tr,
                            .message = "login_reward_message"_tr,
                            .buttons = {{"login_claim", "login_reward_claim"_tr, [this] { OnClickClaim(); }}}});
    ui::ItemCard(view.stage, "icons/ruby", std::to_string(LOGIN_RUBIES), {-120, 0});
    ui::ItemCard(view.stage, "icons/energy_unlimited", "unit_minutes"_tr.With(LOGIN_ENERGY_MINUTES), {120, 0});
}

void LoginPanelController::OnClickLogIn() {
    if (Close()) DatabaseController::Instance().LoginWithFaceBook();
}

void LoginPanelController::OnClickSignInWithAppleId() {
    if (Close()) DatabaseController::Instance().LoginWithAppleID();
}

void LoginPanelController::OnClickLogOut() {
    if (Close()) DatabaseController::Instance().LogOutFacebook();
}

void LoginPanelController::OnClickClaim() {
    // The gate stands before the payment: when Close() returns false, nothing is credited or
    // logged.
    if (!Close()) return;
    auto& data = core::Data();
    // The home screen may be absent, and the credit to the player data below does not depend on
    // it.
    if (auto* home = Find<core::HomeScreen>()) home->IncreaseGem({}, LOGIN_RUBIES);
    // The claimed flag is set together with the gift, ahead of the single SaveData call, so one
    // save covers the flag, the rubies and the energy.
    data.GetGameData().hasClaimLoginReward = 1;
    data.AddRuby(LOGIN_RUBIES);
    services::LogRubyFlow(services::FlowType::Source, "login", LOGIN_RUBIES);
    data.AddUnlimitedEnergy(LOGIN_ENERGY_MINUTES);
    if (auto* energy = economy::EnergyController::TryInstance()) energy->PlayUnlimitedEnergyEffect();
    data.SaveData(true);
    services::APIController::Instance().LogEventEarnRuby(LOGIN_RUBIES, "reward");
}

void LoginPanelController::SettingDisplayButton() {
    // Only BuildLogins fills this reference, so the reward variant returns here.
    if (!signinFacebookBtn) return;
    signinFacebookBtn->At(0, -225).SetActive(core::GetLoginType() == core::LoginType::LoggedIn);
}

LogOutController& LogOutController::Spawn(Object& parent) {
    auto& panel = ui::AddPanel<LogOutController>(parent, "logout_panel");
    // Cancel goes through OnHide, as the window's close button does, so both leave the player
    // logged in.
    BuildDialog(panel,
                {.title = "logout_title"_tr,
                 .picture = "icons/cloud",
                 .message = "logout_message"_tr,
                 .buttons = {{"logout_no", "menu_cancel"_tr, [&panel] { panel.OnHide(); }, ui::Tone::Blue},
                             {"logout_yes", "logout_title"_tr, [&panel] { panel.OnClickLogOut(); }, ui::Tone::Red}}});
    panel.Open();
    return panel;
}

void LogOutController::OnClickLogOut() {
    if (Close()) DatabaseController::Instance().LogOutFacebook();
}

}  // namespace menu
