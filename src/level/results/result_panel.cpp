/*
 * Carries a result panel's one-way exit: BeginLeaving claims it, an ad place helper may ask for an
 * interstitial, and LeaveFor loads the next scene, directly or as the ad's callback.
 */
#include "level/results/result_panel.h"

#include "core/data/data_controller.h"
#include "core/scene_controller.h"
#include "level/game_controller.h"
#include "platform/device.h"
#include "services/ads/ads_controller.h"

namespace level {

bool ResultPanel::BeginLeaving() {
    GetObject().interactable = false;
    // The first call swaps out false and returns true; nothing here clears the flag, so later
    // calls return false.
    return !std::exchange(isLeaving, true);
}

void ResultPanel::LeaveFor(const std::string& scene, const std::string& adPlace) {
    // The name is copied because the ad callback may run after the caller's string is gone.
    const auto load = [scene] { core::SceneController::Instance().LoadScene(scene, true); };
    if (adPlace.empty()) return load();
    GameController::Instance().SetShowAds(true);
    services::AdsController::Instance().ShowInterstitial(Guarded(load), adPlace);
}

std::string ResultPanel::ResultAdPlace(const char* place) {
    // Wins and losses share one counter.
    const bool isDue = services::AdsController::Instance().CanShowIntersAds(CurrentLevel().chapter, CurrentLevel().id,
                                                                            services::InterstitialTrigger::Win);
    return isDue ? place : "";
}

std::string ResultPanel::EventAdPlace(const char* place) {
    return platform::GetDevice().IsOnline() && !core::Data().RemoveAds() ? place : "";
}

}  // namespace level
