#pragma once

#include "core/service.h"
#include "platform/consent.h"

namespace services {

/// Runs the consent SDK's flow, with the game paused around its form, and then starts the ads unless they are refused.
class UMPManager : public core::Service<UMPManager, core::LaterCopy::StaysInert> {
public:
    void RequestAds();
    /// `callback` runs once ads may be requested; the other two surround the form.
    void InitUMP(engine::Action callback, engine::Action pauseFunc, engine::Action resumeFunc);

private:
    void OnStart() override { RequestAds(); }
    void Init();
    void OnConsentInfoUpdated(const platform::Consent::FormError& error);
    void PauseGame();
    void ResumeGame();

    engine::Action callback, pauseFunc, resumeFunc;
};

}  // namespace services
