#pragma once

#include "core/ui_view.h"

namespace menu {

bool IsPlatformSignInSupported();

/// Offers the logins, or the gift for having logged in. Every action closes it.
class LoginPanelController : public core::UIView {
public:
    enum class Variant { LogIn, SaveProgress, Reward };

    static LoginPanelController& Spawn(engine::Object& parent, Variant variant);

    void OnClickLogIn();
    void OnClickSignInWithAppleId();
    void OnClickLogOut();
    void OnClickClaim();
    void OnHide() override { Close(); }
    /// For devices with the social login only: centres its button, and shows it only when logged in.
    void SettingDisplayButton();

private:
    void BuildLogins(Variant variant);
    void BuildReward();

    engine::Ref<engine::Object> signinFacebookBtn;
};

/// Asks before logging out.
class LogOutController : public core::UIView {
public:
    static LogOutController& Spawn(engine::Object& parent);

    void OnClickLogOut();
    void OnHide() override { Close(); }
};

}  // namespace menu
