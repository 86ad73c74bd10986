#include "economy/wiring.h"

#include "core/data/player_classify_controller.h"
#include "core/home_screen.h"
#include "economy/ads/free_ruby_video_rewards.h"
#include "economy/calendars/daily_reward_controller.h"
#include "economy/calendars/daily_vip_reward.h"
#include "economy/december/christmas_event_config.h"
#include "economy/december/daily_noel_controller.h"
#include "economy/december/december_decor.h"
#include "economy/energy/energy_controller.h"
#include "economy/energy/energy_panel_controller.h"
#include "economy/ice_cream/ice_cream_controller.h"
#include "economy/lucky_spin/lucky_spin_controller.h"
#include "economy/lucky_spin/lucky_spin_panel.h"
#include "economy/notices/subscription.h"
#include "economy/piggy_bank/piggy_bank.h"
#include "economy/piggy_bank/piggy_bank_btn_controller.h"
#include "economy/rewards/reward_panel_controller.h"
#include "services/purchases/products.h"
#include "services/purchases/purchase_listener.h"

namespace economy {

namespace {

class LevelEnergySeller : public core::Service<LevelEnergySeller, core::LaterCopy::DestroysItself>,
                          public level::EnergySeller {
    void OpenEnergyPanel(engine::Object& parent) override { EnergyPanelController::Spawn(parent); }
};

using services::Untaken;

/// While the piggy is on and its time runs, its button takes the payment once the bank holds enough to be bought (the
/// bank fills with play). Switched off, or past its time, when it would start again empty, the bank is broken at the
/// start as the button would.
Untaken SettlePiggyBank() {
    const bool isOn = core::PlayerClassifyController::Instance().piggyBankData.piggybank.piggyactive;
    if (isOn && piggy_bank::CatchUp() > 0) return Untaken::Waits;
    piggy_bank::PayOut();
    return Untaken::Given;
}

/// While the wheel is offered, its buttons on the home screen and in the shop take the payment; once its window has
/// closed, the start turns the bought spin unseen.
Untaken SettleLuckySpin() {
    if (LuckySpinController::IsAvailable()) return Untaken::Waits;
    LuckySpinPanel::GrantBoughtSpinUnseen();
    return Untaken::Given;
}

/// The shop always shows the VIP card: its buy button takes the payment whenever no calendar runs, and a running one
/// ends once its seven days are claimed. Settled at a start, a second VIP would be paid for nothing.
Untaken SettleVip() {
    return Untaken::Waits;
}

void SettleUntakenPayments() {
    auto& purchases = services::PurchaseListener::Instance();
    purchases.SettleUntaken(services::product::PIGGY_BANK, {.settle = SettlePiggyBank});
    purchases.SettleUntaken(services::product::LUCKY_SPIN, {.settle = SettleLuckySpin});
    purchases.SettleUntaken(services::product::VIP, {.settle = SettleVip});
}

}  // namespace

void AddEconomyServices() {
    engine::CreateObject("ChristmasEventConfig").Add<ChristmasEventConfig>();
    engine::CreateObject("EnergySeller").Add<LevelEnergySeller>();
    SettleUntakenPayments();
}

void AddHomeFeatures(core::HomeScreen& home) {
    using core::HomeSlot;
    AddDecemberDecor(home.ZoneCanvas()).z = -1;  // over the restaurants, which are built later
    ui::AddPanel<RewardPanelController>(home.OverlayCanvas(), "reward_panel");
    home.AddButtonSlot(HomeSlot::Energy).Add<EnergyController>();
    home.AddButtonSlot(HomeSlot::DailyReward).Add<DailyRewardButton>();
    home.AddButtonSlot(HomeSlot::WatchAds).Add<FreeRubyVideoRewards>();
    home.AddButtonSlot(HomeSlot::PiggyBank).Add<PiggyBankBtnController>();
    home.AddButtonSlot(HomeSlot::LuckySpin).Add<LuckySpinController>();
    home.AddButtonSlot(HomeSlot::IceCreamTruck).Add<IceCreamController>();
    home.AddButtonSlot(HomeSlot::DecemberCalendar).Add<DailyNoelController>();
    home.AddButtonSlot(HomeSlot::Subscription).Add<SubscribeController>();
}

}  // namespace economy
