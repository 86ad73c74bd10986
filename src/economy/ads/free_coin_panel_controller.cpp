/*
 * Offers gold for a video to a player who is short of it. TryOffer first asks whether a video can
 * be offered, then looks at the player's state, draws the amount and hands it to Spawn, which adds
 * the panel and runs Init. From then on the panel holds the amount, and pays it when the ad
 * service calls back.
 */
#include "economy/ads/free_coin_panel_controller.h"

#include "core/data/data_controller.h"
#include "economy/rewards/reward.h"
#include "economy/upgrades/upgrade_with_ruby_panel.h"
#include "engine/random.h"
#include "platform/preferences.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/api_controller.h"

namespace economy {

namespace {

constexpr const char* FREE_COIN_ADS_NAME = "menuRewardCoin";

// Reads and clears the mark together, so one refusal leads to at most one offer.
bool TakeDeclinedTopUp() {
    if (platform::Prefs().GetInt(UpgradeWithRubyPanel::DECLINED_KEY) != 1) return false;
    platform::Prefs().SetInt(UpgradeWithRubyPanel::DECLINED_KEY, 0);
    return true;
}

/// From 100 to 499, each further hundred rarer than the one before.
int DrawAmount() {
    // A roll of 85 is past 70 but under 90, so the base is 200 and the second draw gives 200 to
    // 299.
    const float roll = engine::Random().Range(0.f, 100.f);
    const int base = roll < 70 ? 100 : roll < 90 ? 200 : roll < 98 ? 300 : 400;
    return engine::Random().Range(base, base + 100);
}

}  // namespace

bool FreeCoinPanelController::TryOffer(engine::Object& parent) {
    // Comes first because TakeDeclinedTopUp uses up its mark, which would be lost if no video
    // could follow.
    if (!services::AdsController::Instance().CanOffer(FREE_COIN_ADS_NAME)) return false;
    const auto& data = core::Data();
    // When nothing can be upgraded the right side is not evaluated, so the mark stays for a later
    // call.
    const bool isShortOfGold =
        (data.GetAllUpgradeableMachines().empty() && data.GetAllUpgradeableIngredients().empty()) ||
        TakeDeclinedTopUp();
    if (!isShortOfGold) return false;
    Spawn(parent, DrawAmount());
    return true;
}

FreeCoinPanelController& FreeCoinPanelController::Spawn(engine::Object& parent, int rewardAmount) {
    auto& panel = ui::AddPanel<FreeCoinPanelController>(parent, "free_gold_panel");
    panel.Init(rewardAmount);
    return panel;
}

void FreeCoinPanelController::Init(int rewardAmount) {
    rewardGoldAmount = rewardAmount;
    view = BuildFreeCoinView(GetObject());
    view.videoRewardBtn->onClick.Connect(*this, [this] { OnClickClaim(); });
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    services::APIController::Instance().LogEventShowAds(FREE_COIN_ADS_NAME);
    Open();
}

void FreeCoinPanelController::OnClickClaim() {
    // Keeps a second tap from asking for another video.
    view.videoRewardBtn->SetInteractable(false);
    services::AdsController::Instance().WatchOffer(*this, {FREE_COIN_ADS_NAME, "free_coin_panel", "Free_Coin"}, [this] {
        Close();
        ShowReward({.gold = rewardGoldAmount});
    });
}

}  // namespace economy
