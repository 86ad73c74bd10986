#include "economy/wiring.h"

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
#include "economy/notices/subscription.h"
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

}  // namespace

void AddEconomyServices() {
    engine::CreateObject("ChristmasEventConfig").Add<ChristmasEventConfig>();
    engine::CreateObject("EnergySeller").Add<LevelEnergySeller>();
    // Their buttons come back: the piggy bank fills again, the wheel's offer returns, and the shop's VIP card shows
    // again once a running calendar has ended, to start the next one.
    auto& purchases = services::PurchaseListener::Instance();
    for (const char* product : {services::product::PIGGY_BANK, services::product::LUCKY_SPIN, services::product::VIP}) {
        purchases.SettleUntaken(product, services::UntakenRule::ForItsButton());
    }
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
