/*
 * Declares the builders of the two title screens and the references the login builder returns.
 */
#pragma once

#include "engine/engine.h"

namespace menu {

struct LoginView {
    engine::Ref<engine::Object> overlayCanvas;
    engine::Ref<engine::Button> play, socialLogin, platformSignIn;
    engine::Ref<engine::Text> version;
};

void BuildSplashView();
LoginView BuildLoginView();

}  // namespace menu
