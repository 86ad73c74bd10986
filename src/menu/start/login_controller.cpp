/*
 * Runs the login screen: it builds the view, connects the buttons and starts the game from the
 * local save. Play takes the isClicked lock and runs StartGame, which gives the lock back only
 * when the save cannot be loaded. The two account buttons respect the same lock and also need a
 * connection, and their panels open on the view's overlay canvas.
 */
#include "menu/start/login_controller.h"

#include "core/account/database_controller.h"
#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/item_message_panel.h"
#include "core/ui_controller.h"
#include "menu/account/login_panel_controller.h"
#include "menu/notices/notices.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "services/ads/gdpr_popup.h"
#include "services/analytics/api_controller.h"

namespace menu {

using namespace engine;

void LoginController::OnCreate() {
    // Written only when the key is absent, so a language chosen earlier is not overwritten at the
    // next start.
    if (!platform::Prefs().HasKey(LANGUAGE_CODE_KEY))
        platform::Prefs().SetString(LANGUAGE_CODE_KEY, std::string(GetLocalization().Current().code));

    view = BuildLoginView();
    view.version->GetObject().Add<EnableVersionApp>();
    view.play->onClick.Connect(*this, [this] { OnBtnPlayClick(); });
    view.socialLogin->onClick.Connect(*this, [this] { OnBtnFacebookClick(); });
    view.platformSignIn->onClick.Connect(*this, [this] { OnClickSignInWithApple(); });
    if (!IsPlatformSignInSupported()) {
        SetActive(view.platformSignIn, false);
        // With its neighbour hidden, the remaining account button moves from -156 to the middle.
        view.socialLogin->GetObject().position.x = 0;
    }
    GetInput().HandleBack(*this, [] { core::UIController::Instance().Back([] {}); });
    core::AudioController::Instance().PlayMusic("menu");
}

void LoginController::OnBtnPlayClick() {
    // The exchange sets the lock and returns its old value, so a second tap during the start finds
    // true and does nothing.
    if (!std::exchange(isClicked, true)) Start(StartGame());
}

Sequence LoginController::StartGame() {
    // Puts the loading in a later frame than the tap that asked for it.
    co_await NextFrame();
    // On success the lock stays, for this screen takes taps until the loading scene has replaced it.
    if (!core::Data().LoadData()) {
        // Unlocks the screen again so that the player can retry or use an account button.
        isClicked = false;
        core::ItemMessagePanel::Show("login_save_unreadable"_tr);
        co_return;
    }
    core::PlayerClassifyController::Instance().UpdatePlayerClassifyLevel();
    services::APIController::Instance().LogPayingType();
    core::AudioController::Instance().ResetSound();
    services::APIController::Instance().LogEventFirstPlay();
}

bool LoginController::RequireConnection() {
    if (platform::GetDevice().IsOnline()) return true;
    NoInternetPanel::Spawn(*view.overlayCanvas);
    return false;
}

void LoginController::OnBtnFacebookClick() {
    // The lock is tested first, so a tap while the game is starting does not bring up the
    // no-internet panel either.
    if (!isClicked && RequireConnection())
        LoginPanelController::Spawn(*view.overlayCanvas, LoginPanelController::Variant::LogIn);
}

void LoginController::OnClickSignInWithApple() {
    if (!isClicked && RequireConnection()) core::DatabaseController::Instance().LoginWithAppleID();
}

void LoginController::ShowGDPRPanel() {
    After(0.2f, [this] { services::GDPRPopup::ShowIfNeeded(*view.overlayCanvas); });
}

}  // namespace menu
