/*
 * Drives one day card. Init takes the day's state from the login calendar and keeps whether it can
 * be claimed. A click goes by that flag, records the claim, shows the reward and last runs the
 * owner's callback.
 */
#include "economy/calendars/daily_btn_controller.h"

#include <utility>

#include "economy/calendars/login_calendar.h"
#include "economy/rewards/reward.h"
#include "services/ads/ads_controller.h"

namespace economy {

using login_calendar::DayState;

void DailyBtnController::OnCreate() {
    card.button->onClick.Connect(*this, [this] { OnClick(); });
}

void DailyBtnController::Init() {
    const DayState state = login_calendar::StateOf(date);
    canClamed = state == DayState::Claimable;
    card.Show(state == DayState::Claimed, canClamed, state == DayState::Tomorrow);
}

bool DailyBtnController::CanClaim() const {
    return canClamed;
}

void DailyBtnController::OnClick() {
    constexpr const char* DOUBLING = "x2Daily";
    // Reading the flag also clears it, so further clicks do nothing until Init sets it again.
    if (!std::exchange(canClamed, false)) return;
    login_calendar::ClaimDay();
    ShowReward(PlainReward(reward),
               {.canDouble = services::AdsController::Instance().CanShowAds(DOUBLING), .adsName = DOUBLING});
    onCloseCallback();
}

}  // namespace economy
