/*
 * Runs the panel that pays a reward for each watched video, along a daily track of 4 series with 5
 * rewards each. Progress lives in the preferences and is read when the panel is created; each
 * frame then refreshes the countdown and the watch button. A claim plays the video, and only after
 * it closes does the panel restart the cooldown, store the next position, pay and close.
 */
#include "economy/ads/ads_reward_controller.h"

#include "core/config/feature_switches.h"
#include "core/data/data_controller.h"
#include "economy/ads/free_ruby_video_rewards.h"
#include "economy/ads/video_cooldown.h"
#include "economy/collaborators.h"
#include "economy/countdown.h"
#include "economy/home_access.h"
#include "economy/rewards/reward.h"
#include "engine/log.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "services/ads/ads_controller.h"
#include "ui/feedback.h"

namespace economy {

using core::Data;
using platform::Prefs;
using services::AdsController;

namespace {

constexpr const char* ADS_NAME = "ads_reward_daily";
constexpr const char* DAY_KEY = "ads_reward_day";
constexpr const char* SERIES_KEY = "ads_reward_progress";
constexpr const char* RECEIVED_KEY = "received_ads_progress";

constexpr int SERIES_COUNT = 4;
constexpr int SERIES_LENGTH = 5;
/// Paid for an entry that the track cannot hold.
constexpr int CONSOLATION_GOLD = 100;
constexpr float CLOSE_SECONDS = 0.3f;
/// The panel's own closing sound, which its close button leaves to it.
constexpr const char* POP_CLOSE_CLIP = "close";

}  // namespace

void AdsRewardBtnController::GetReward() const {
    ShowReward(IsPlainReward(entry.ItemID) ? PlainReward(entry) : Reward{.gold = CONSOLATION_GOLD});
}

void AdsRewardController::OnCreate() {
    LoadProgress();
    view = BuildAdsRewardView(GetObject(), cookingRewards, receivedAdsProgress);
    view.watchBtn->onClick.Connect(*this, [this] { OnClickClaim(); });
    view.close->onClick.Connect(*this, [this] { OnClose(); });
    if (auto* clickAudio = view.close->GetObject().Get<ui::ButtonClickAudio>()) clickAudio->btnClickAudio.clear();
    // Run once by hand, so that the countdown and button are right before the panel appears.
    OnUpdate();
    Appear();
}

void AdsRewardController::LoadProgress() {
    // The first opening on another day starts again at the first reward of the first series.
    if (const int today = platform::LocalNow().DayOfYear(); Prefs().GetInt(DAY_KEY) != today) {
        Prefs().SetInt(DAY_KEY, today);
        Prefs().SetInt(SERIES_KEY, 0);
        Prefs().SetInt(RECEIVED_KEY, 0);
    }
    // The stored series number is not wrapped when it is written: after the fourth series it is 4,
    // which reads as series 0 here.
    adsRewardProgress = std::max(Prefs().GetInt(SERIES_KEY), 0) % SERIES_COUNT;
    receivedAdsProgress = std::clamp(Prefs().GetInt(RECEIVED_KEY), 0, SERIES_LENGTH - 1);
    cookingRewards = Page(Data().adsRewardData.AdsReward, adsRewardProgress, SERIES_LENGTH);
}

void AdsRewardController::OnUpdate() {
    const int cooldown = SecondsLeftOf(VideoCooldown::FreeRubies);
    const auto& ads = AdsController::Instance();
    view.timeLeftGo->SetActive(cooldown > 0);
    view.rewardTimeText->Set(HoursMinutesSeconds(cooldown));
    // The last condition keeps the button off when the series has no entry at this position, where
    // `at` in `PayNextReward` would throw.
    view.watchBtn->SetInteractable(cooldown == 0 && ads.IsRewardVideoAdsReady() && ads.IsRewardAdsLoaded() &&
                                   receivedAdsProgress < int(cookingRewards.size()));
}

void AdsRewardController::OnClickClaim() {
    if (SecondsLeftOf(VideoCooldown::FreeRubies) > 0) return;
    AdsController::Instance().WatchOffer(
        *this, {ADS_NAME, "claim_free_ruby", "Claim_Free_Ruby"},
        [this] {
            engine::log::Info("on earn reward ads reward");
            // Earning the reward only sets a flag; payment waits for the second callback, when the
            // video has closed.
            isWatchedAds = true;
        },
        [this] { OnCloseAds(); });
}

void AdsRewardController::OnCloseAds() {
    // A video closed without a reward leaves the flag false and pays nothing. Clearing it while
    // reading means that a repeated close can't pay twice.
    if (!std::exchange(isWatchedAds, false)) return;
    engine::log::Info("close ads reward");
    RestartCooldown(VideoCooldown::FreeRubies, AdsController::Instance().GetAdsSettingByName(ADS_NAME).adsCooldown);
    if (auto* button = FreeRubyVideoRewards::TryInstance()) button->RewardCheck();
    if (auto* shopVideo = engine::Find<ShopVideo>()) shopVideo->ResetTime();
    OnClose();
    PayNextReward();
}

/// In the same frame as the cooldown starts, so that one save holds both.
void AdsRewardController::PayNextReward() {
    // After position 1 comes 2; after position 4 comes 0, which also moves on to the next series.
    const int received = (receivedAdsProgress + 1) % SERIES_LENGTH;
    Prefs().SetInt(RECEIVED_KEY, received);
    if (received == 0) Prefs().SetInt(SERIES_KEY, adsRewardProgress + 1);
    // The member still holds the position from before the step, which is the reward just earned.
    AdsRewardBtnController(cookingRewards.at(receivedAdsProgress)).GetReward();
}

void AdsRewardController::OnClose() {
    // The close button and a finished video both lead here, and a second call would repeat the
    // sound and the display's return.
    if (IsClosing()) return;
    Home().SetShowUI();
    ui::PlaySound(POP_CLOSE_CLIP);
    Disappear(CLOSE_SECONDS);
}

}  // namespace economy
