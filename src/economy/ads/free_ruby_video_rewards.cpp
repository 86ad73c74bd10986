/*
 * Puts the video track's button on the home screen and keeps it current. OnCreate builds it, and a
 * check repeated every second shows it by level progress and lights its dot once the free-ruby
 * cooldown reads zero.
 */
#include "economy/ads/free_ruby_video_rewards.h"

#include "core/config/level_id.h"
#include "economy/ads/ads_reward_controller.h"
#include "economy/ads/video_cooldown.h"
#include "economy/countdown.h"
#include "economy/home_access.h"
#include "ui/kit.h"

namespace economy {

using namespace engine::literals;

namespace {

constexpr core::LevelId GATE{1, 3};

}  // namespace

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
    // The query also writes the updated countdown back to the player data, so this tick does more
    // than read.
    notification->SetActive(SecondsLeftOf(VideoCooldown::FreeRubies) == 0);
}

void FreeRubyVideoRewards::OnClickShowAdsPanel() {
    ui::AddPanel<AdsRewardController>(Home().CameraCanvas(), "video_track_panel");
    Home().SetHideUI();
}

}  // namespace economy
