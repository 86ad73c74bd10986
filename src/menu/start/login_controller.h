#pragma once

#include "menu/start/title_views.h"

namespace menu {

/// The code of the interface language, stored at the first start and by each choice in the settings.
inline constexpr const char* LANGUAGE_CODE_KEY = "language_code";

/// The login screen: Play goes on with the local save, and the two other buttons bind it to an account first.
class LoginController : public engine::Component {
public:
    void OnBtnPlayClick();
    void OnBtnFacebookClick();
    void OnClickSignInWithApple();
    void ShowGDPRPanel();

private:
    void OnCreate() override;
    engine::Sequence StartGame();
    /// Says so when there is none.
    bool RequireConnection();

    LoginView view;
    bool isClicked = false;
};

}  // namespace menu
