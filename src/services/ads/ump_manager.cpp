/*
 * Asks the consent SDK for the player's status, shows its form if one is required, and then starts
 * the ad adapter. InitUMP stores its three actions before anything is requested, because the SDK
 * answers through callbacks: first for the status update, then for the end of the form.
 */
#include "services/ads/ump_manager.h"

#include "engine/string_tools.h"
#include "platform/settings.h"
#include "services/ads/ironsource_ads_controller.h"

namespace services {
namespace {

using platform::Consent;

Consent::RequestParameters ConfiguredParameters() {
    Consent::RequestParameters parameters;
    if (!platform::GetSettings().Switch("consent_debug")) return parameters;
    parameters.debugGeography = Consent::DebugGeography::EEA;
    for (const std::string& id : engine::Split(platform::GetSettings().Text("consent_test_devices"), ',')) {
        // Blank entries are dropped: "a, ,b" gives a and b.
        if (!engine::Trim(id).empty()) parameters.testDeviceIds.emplace_back(engine::Trim(id));
    }
    return parameters;
}

}  // namespace

void UMPManager::RequestAds() {
    // The answer may come late, when a panel has paused the game: that pause must outlast the form.
    const auto scaleBefore = std::make_shared<float>();
    InitUMP([] { IronsourceAdsController::Instance().Init(); },
            [scaleBefore] { *scaleBefore = std::exchange(engine::Time().scale, 0.f); },
            [scaleBefore] { engine::Time().scale = std::max(engine::Time().scale, *scaleBefore); });
}

void UMPManager::InitUMP(engine::Action onAllowed, engine::Action pause, engine::Action resume) {
    callback = std::move(onAllowed);
    pauseFunc = std::move(pause);
    resumeFunc = std::move(resume);
    Init();
}

void UMPManager::Init() {
    platform::GetConsent().Update(ConfiguredParameters(),
                                  Guarded([this](const Consent::FormError& error) { OnConsentInfoUpdated(error); }));
}

void UMPManager::OnConsentInfoUpdated(const Consent::FormError& error) {
    // A failed update goes ahead without a form, and so without a pause to undo.
    if (error) return callback();
    PauseGame();
    platform::GetConsent().LoadAndShowFormIfRequired(Guarded([this](const Consent::FormError& formError) {
        ResumeGame();
        // The ads are held back in one case: the form ended without an error and requests are
        // still not allowed.
        if (formError || platform::GetConsent().CanRequestAds()) callback();
    }));
}

void UMPManager::PauseGame() {
    if (pauseFunc) pauseFunc();
}

void UMPManager::ResumeGame() {
    if (resumeFunc) resumeFunc();
}

}  // namespace services
