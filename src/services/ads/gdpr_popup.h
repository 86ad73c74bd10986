#pragma once

#include "ui/panel.h"

namespace services {

/// The game's own consent panel. Its two rules also decide the consent flag of the ad SDK, whichever flow has run.
class GDPRPopup : public ui::Panel {
public:
    /// Never answered, on a device whose time zone suggests Europe.
    static bool CanDisplayGDPRPopup();
    static bool IsUserAllowAdsConsent();
    /// Opens the panel under `canvas` when it is due; otherwise starts the ads without it.
    static void ShowIfNeeded(engine::Object& canvas);

    void OnClickAgree();
    void OnClickDeny();
    static void OnclickPrivacy();
    void ShowNoThanks();

private:
    void OnCreate() override;
    void Answer(bool agreed);

    engine::Ref<engine::Object> btnNoThanks;
};

}  // namespace services
