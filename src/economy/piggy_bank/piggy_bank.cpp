/*
 * Works on the saved record alone, so the button and the window read the same figures and nothing
 * has to be kept in step here. CatchUp stores the time left together with a fresh stamp. A new
 * period starts in one of two ways: UpdatePeriod begins one when the old has run out, and PayOut
 * begins one once the rubies have been credited.
 */
#include "economy/piggy_bank/piggy_bank.h"

#include "core/data/data_controller.h"
#include "economy/countdown.h"
#include "economy/rewards/reward.h"
#include "platform/preferences.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"
#include "services/purchases/products.h"
#include "services/purchases/purchase_listener.h"

namespace economy::piggy_bank {

using core::Data;

namespace {

constexpr int PERIOD_SECONDS = engine::DateTime::SECONDS_PER_DAY;
constexpr int PERCENT_TO_BUY = 60;

// Clearing isFirstOpenPB keeps UpdatePeriod from starting another period, and clearing the shown
// mark lets the next fill be announced.
void StartPeriod() {
    platform::Prefs().SetInt(FULL_SHOWN_KEY, 0);
    Data().SetPbRuby(0);
    Data().SetPbTimeDuration(PERIOD_SECONDS);
    Data().SetPbTimeStamp(LocalSeconds());
    Data().isFirstOpenPB = false;
    Data().SaveData(true);
}

}  // namespace

/// A clock set back lengthens the period by as much, a clock set forward shortens it.
int CatchUp() {
    // The seconds and the stamp must be stored together, or the next call would take the same time
    // off again.
    const Countdown period =
        Countdown{Data().PbTimeDuration(), Data().PbTimeStamp()}.At(LocalSeconds(), ClockBack::Lengthens);
    Data().SetPbTimeDuration(period.seconds);
    Data().SetPbTimeStamp(period.stamp);
    return period.seconds;
}

/// A bank that has been paid for is not emptied: the start pays it out first.
void UpdatePeriod() {
    // CatchUp stands first so that the time is brought up to date even when no new period may
    // start.
    if (CatchUp() <= 0 && Data().isFirstOpenPB && !services::PurchaseListener::IsAnyOwed(services::product::PIGGY_BANK))
        StartPeriod();
}

float Fill() {
    // The cast comes before the division: 150 rubies of 500 give 0.3, where whole numbers would
    // give 0.
    return float(Data().PbRuby()) / Data().CurrentPbStorage();
}

int MinimumToBuy() {
    // Multiplies first and rounds down: a storage of 500 gives 300, one of 333 gives 199.
    return Data().CurrentPbStorage() * PERCENT_TO_BUY / 100;
}

bool CanBuy() {
    return Data().PbRuby() >= MinimumToBuy();
}

int PayOut() {
    // Read before StartPeriod sets the rubies to 0. The credit and the new level also come before
    // it, so that its one save covers them all.
    const int amount = Data().PbRuby();
    Data().AddRuby(amount);
    Data().SetPbLevel(Data().PbLevel() + 1);
    StartPeriod();

    auto& api = services::APIController::Instance();
    services::LogRubyFlow(services::FlowType::Source, "piggy_bank", amount);
    ReportGrant(core::RewardId::Ruby, amount);
    api.LogEventEarnRuby(amount, "buy_IAP");
    api.LogEventPiggyBankTracking(Data().PbLevel(), amount);
    return amount;
}

}  // namespace economy::piggy_bank
