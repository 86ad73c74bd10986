#pragma once

#include "engine/component.h"

namespace menu {

/// Shows the logo for a moment, then opens the login screen.
class SplashController : public engine::Component {
public:
    void LoadSplashScene();

private:
    void OnCreate() override;
};

}  // namespace menu
