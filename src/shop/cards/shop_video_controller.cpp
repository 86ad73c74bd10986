#include "shop/cards/shop_video_controller.h"

#include "core/config/feature_switches.h"
#include "economy/countdown.h"
#include "services/ads/ads_controller.h"
#include "services/backend/pexa_controller.h"
#include "shop/cards/card_views.h"
#include "shop/screen/shop_controller.h"
#include "shop/timing.h"

namespace shop {

using namespace engine::literals;
using services::AdsController;

void ShopVideoController::OnCreate() {
    watchBtn = BuildVideoCard(GetObject());
    watchBtn->onClick.Connect(*this, [this] { OnClickClaim(); });
}

void ShopVideoController::OnEnable() {
    if (SecondsLeftOf(COOLDOWN) > 0 || AdsController::Instance().PresentOffer(ADS_NAME)) return StartCountdown();
    watchBtn->SetInteractable(false);
    watchBtn->label->Set("shop_watch_video"_tr);
}

void ShopVideoController::StartCountdown() {
    countdown.Kill();
    countdown = economy::EverySecond(*this, [this] { Tick(); });
}

void ShopVideoController::Tick() {
    const int seconds = SecondsLeftOf(COOLDOWN);
    watchBtn->SetInteractable(seconds == 0);
    watchBtn->label->Set(seconds == 0 ? "shop_watch_video"_tr : CooldownText(seconds));
}

void ShopVideoController::OnClickClaim() {
    if (SecondsLeftOf(COOLDOWN) == 0) {
        AdsController::Instance().ShowVideoReward(Guarded([this] { OnEarnReward(); }), {}, PLACEMENT);
    }
    services::PexaController::Instance().AdsLogReward(PLACEMENT);
}

void ShopVideoController::ResetTime() {
    RestartCooldown(COOLDOWN, AdsController::Instance().GetAdsSettingByName(ADS_NAME).adsCooldown);
    StartCountdown();
}

void ShopVideoController::OnEarnReward() {
    ResetTime();
    const int rewardRubyAmount = engine::Random().Range(MIN_RUBIES, MAX_RUBIES + 1);
    AdsController::Instance().OnWatchAdsCompleted(ADS_NAME);
    AfterReal(0, [this, rewardRubyAmount] {
        economy::ShowReward({.ruby = rewardRubyAmount}, {.canDouble = true, .adsName = "x2Ruby"});
        if (auto* shop = GetObject().GetInParents<ShopController>()) shop->OnHide();
    });
}

}  // namespace shop
