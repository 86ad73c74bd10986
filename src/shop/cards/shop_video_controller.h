#pragma once

#include "economy/ads/video_cooldown.h"
#include "economy/collaborators.h"
#include "ui/kit.h"

namespace shop {

/// The card that pays a few rubies for a video, and then rests for the cooldown that it shares with the video
/// reward track.
class ShopVideoController : public engine::Component, public economy::ShopVideo {
public:
    void OnClickClaim();
    void ResetTime() override;

private:
    static constexpr auto COOLDOWN = economy::VideoCooldown::FreeRubies;
    static constexpr const char* ADS_NAME = "menuRewardRuby";
    static constexpr const char* PLACEMENT = "shop";
    static constexpr int MIN_RUBIES = 2, MAX_RUBIES = 4;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    void Show(int seconds);
    void OnEarnReward();

    engine::Ref<ui::KitButton> watchBtn;
    bool isSetUp = false;
    /// The countdown runs for as long as the card lives, a tab that hides it included.
    bool isCounting = false;
    int shownSeconds = -1;
};

}  // namespace shop
