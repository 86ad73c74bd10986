#include "shop/cards/shop_video_controller.h"

#include "core/config/feature_switches.h"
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

/// Set up once, when the card is made, and not again when it comes back from another tab.
void ShopVideoController::OnEnable() {
    if (std::exchange(isSetUp, true)) return;
    isCounting = SecondsLeftOf(COOLDOWN) > 0 || AdsController::Instance().PresentOffer(ADS_NAME);
    if (isCounting) return Show(SecondsLeftOf(COOLDOWN));
    watchBtn->SetInteractable(false);
    watchBtn->label->Set("shop_watch_video"_tr);
}

/// Asked each frame, so that the text moves on in the frame in which the clock takes a whole second off; a tick of
/// its own would now and then come a hair early and show one second twice.
void ShopVideoController::OnUpdate() {
    if (isCounting) Show(SecondsLeftOf(COOLDOWN));
}

void ShopVideoController::Show(int seconds) {
    if (std::exchange(shownSeconds, seconds) == seconds) return;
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
    isCounting = true;
    Show(SecondsLeftOf(COOLDOWN));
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
