#include "economy/ads/free_ruby_video_rewards.h"

#include "core/data/data_controller.h"
#include "economy/ads/ads_reward_controller.h"
#include "economy/countdown.h"
#include "economy/home_access.h"
#include "ui/kit.h"

namespace economy {

using namespace engine::literals;
using core::Data;

namespace {

constexpr core::LevelId GATE{1, 3};

}  // namespace

int FreeRubyVideoRewards::UpdateCooldown() {
    const Countdown cooldown = Countdown{Data().VideoRewardDuration(), Data().VideoRewardTimeStamp()}.At(UtcSeconds());
    Data().SetVideoRewardDuration(cooldown.seconds);
    Data().SetVideoRewardTimeStamp(cooldown.stamp);
    return Data().VideoRewardDuration();
}

void FreeRubyVideoRewards::OnCreate() {
    const auto parts =
        ui::FeatureButton(GetObject(), "video_track", "icons/video", "economy_free"_tr, ui::Tone::Purple);
    button = parts.button;
    notification = parts.alert;
    button->onClick.Connect(*this, [this] { OnClickShowAdsPanel(); });
}

void FreeRubyVideoRewards::OnStart() {
    EverySecond(*this, [this] { RewardCheck(); });
}

void FreeRubyVideoRewards::RewardCheck() {
    SetActive(button, GATE.IsPassed());
    notification->SetActive(UpdateCooldown() == 0);
}

void FreeRubyVideoRewards::OnClickShowAdsPanel() {
    ui::AddPanel<AdsRewardController>(Home().CameraCanvas(), "video_track_panel");
    Home().SetHideUI();
}

}  // namespace economy
