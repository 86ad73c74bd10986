/*
 * Runs the daily offer: a home button, its panel with one video reward, and two cards sold for
 * money. They share saved flags, one for the video and one for each card, plus the day on which
 * these were last cleared. Opening the panel clears stale flags before the cards read them, a
 * watched video or a purchase sets its own flag, and closing the panel makes the button check
 * whether anything is left. The video's cooldown is kept apart from the flags and drives the
 * countdown on the watch button.
 */
#include "shop/daily/daily_offer.h"

#include "core/config/feature_switches.h"
#include "core/data/data_controller.h"
#include "core/pref_keys.h"
#include "economy/ads/video_cooldown.h"
#include "economy/countdown.h"
#include "economy/energy/energy_controller.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"
#include "services/backend/pexa_controller.h"

namespace shop {

using namespace engine::literals;
using core::Data;
using platform::Prefs;
using services::AdsController;
using services::APIController;
namespace pref = core::pref;

namespace {

constexpr core::LevelId GATE{1, 7};
constexpr int OFFERS = 5;
constexpr auto DAILY_COOLDOWN = economy::VideoCooldown::DailyOffer;
constexpr const char* ADS_NAME = "daily_offer";
constexpr const char* WATCHED_KEY = "watched_daily_ads";
constexpr const char* CARD_KEYS[] = {"DailyOffer0", "DailyOffer1"};
// The flags that are cleared together on a new day, and that hide the button once all are set.
// CARD_KEYS is indexed by a card's place on the panel, not by its offer number.
constexpr const char* USED_TODAY_KEYS[] = {WATCHED_KEY, CARD_KEYS[0], CARD_KEYS[1]};

economy::Reward VideoReward() {
    return {.gold = 200, .ruby = 5, .energyMinutes = 10};
}

bool IsSet(const char* key) {
    return Prefs().GetInt(key) != 0;
}

// Tells whether the flags belong to today: SetupDailyOffer writes the day in the same step in
// which it clears them.
bool IsResetToday() {
    return Prefs().GetInt(pref::DAY_OF_YEAR) == platform::LocalNow().DayOfYear();
}

std::string TimeToMidnight() {
    const engine::DateTime now = platform::LocalNow();
    // Counts to the start of the next local day: at 22:30 an hour and a half is left.
    return ClockText(now.Midnight().AddDays(1) - now);
}

}  // namespace

void DailyOfferController::OnCreate() {
    dailyOfferBtn = ui::FeatureButton(GetObject(), "daily_offer", "shop/daily_offer", {}).button;
    dailyOfferBtn->onClick.Connect(*this, [this] { OnClickShowPanel(); });
    CanDisplayDailyOffer();
    economy::EverySecond(*this, [this] { dailyOfferBtn->label->Set(TimeToMidnight()); });
}

bool DailyOfferController::CanDisplayDailyOffer() {
    // The flags count only if they were cleared today. If all three were used yesterday they are
    // still set, but the day differs, so the button can show before the panel has cleared them.
    const bool isUsedUp = IsResetToday() && std::ranges::all_of(USED_TODAY_KEYS, IsSet);
    const bool canDisplay = GATE.IsPassed() && !isUsedUp;
    engine::SetActive(dailyOfferBtn, canDisplay);
    return canDisplay;
}

void DailyOfferController::OnClickShowPanel() {
    OfferPanel::Spawn<DailyOfferPanelController>("daily_offer_panel");
}

void DailyOfferPanelController::OnCreate() {
    view = BuildDailyOfferView(GetObject(), VideoReward());
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    view.watchBtn->onClick.Connect(*this, [this] { OnClickAds(); });
    // Must come before the cards are made and the video flag is read, or yesterday's flags would
    // mark today's offers as used.
    SetupDailyOffer();
    ShowDailyOffer();
    if (SecondsLeftOf(DAILY_COOLDOWN) == 0 && !IsSet(WATCHED_KEY)) AdsController::Instance().PresentOffer(ADS_NAME);
    StartCountdown();
    OnUpdate();
    Open();
}

void DailyOfferPanelController::SetupDailyOffer() {
    if (IsResetToday()) return;
    Prefs().SetInt(pref::DAY_OF_YEAR, platform::LocalNow().DayOfYear());
    for (const char* key : USED_TODAY_KEYS) Prefs().SetInt(key, 0);
}

void DailyOfferPanelController::ShowDailyOffer() {
    // The upper limit leaves room for the second card: rank 0 gives offers 1 and 2, rank 3 gives 3
    // and 4, and rank 9 is cut to 4 and gives 4 and 5.
    const int first = std::clamp(Data().Rank(), 1, OFFERS - 1);
    for (int position = 0; position < int(view.cards.size()); ++position) {
        view.cards[position]->Add<DailyOfferItemController>(first + position, position);
    }
}

/// The countdowns are asked each frame, so that their texts move on in the frame in which the clock takes a whole
/// second off; a tick of their own would now and then come a hair early and show one second twice.
void DailyOfferPanelController::OnUpdate() {
    const bool isLoaded = AdsController::Instance().IsRewardAdsLoaded();
    // The two buttons stand in the same place, and one of them is shown, depending on whether a
    // video is ready.
    engine::SetActive(view.watchBtn, isLoaded);
    engine::SetActive(view.offWatchBtn, !isLoaded);
    if (isCounting) Tick();
}

void DailyOfferPanelController::StartCountdown() {
    isCounting = true;
    Tick();
}

void DailyOfferPanelController::Tick() {
    view.timeLeft->Set("daily_time_left"_tr.With(TimeToMidnight()));
    view.adsBlur->SetActive(IsSet(WATCHED_KEY));
    const int seconds = SecondsLeftOf(DAILY_COOLDOWN);
    // An elapsed cooldown is not enough: a video already watched keeps the button off until the
    // flags are cleared.
    view.watchBtn->SetInteractable(seconds == 0 && !IsSet(WATCHED_KEY));
    view.watchBtn->label->Set(seconds == 0 ? "daily_sale_ads"_tr : CooldownText(seconds));
}

void DailyOfferPanelController::OnClickAds() {
    AdsController::Instance().ShowVideoReward(Guarded([this] { OnEarnReward(); }), Guarded([this] { OnClosedAds(); }),
                                              ADS_NAME);
    services::PexaController::Instance().AdsLogReward(ADS_NAME);
}

void DailyOfferPanelController::OnEarnReward() {
    constexpr const char* PLACE = "daily_offer_panel";
    const economy::Reward reward = VideoReward();
    isWatched = true;
    economy::Grant(reward);
    services::LogRubyFlow(services::FlowType::Source, PLACE, reward.ruby);
    services::LogGoldFlow(services::FlowType::Source, PLACE, reward.gold);
    APIController::Instance().LogEventEarnRuby(reward.ruby, "reward");
    APIController::Instance().LogEventEarnGold(reward.gold, "reward");
    Prefs().SetInt(WATCHED_KEY, 1);
    Prefs().AddInt(pref::TOTAL_WATCHED_ADS, 1);
    Data().AddIapDaily(0);  // many videos lower the rank
    ResetTime();
}

void DailyOfferPanelController::ResetTime() {
    RestartCooldown(DAILY_COOLDOWN, AdsController::Instance().GetAdsSettingByName(ADS_NAME).adsCooldown);
    StartCountdown();
}

void DailyOfferPanelController::OnClosedAds() {
    // Goes on only if OnEarnReward has run for this video; the exchange clears the mark for the
    // next one. The cooldown is then started again, so that it counts from the closing of the
    // video.
    if (!std::exchange(isWatched, false)) return;
    ResetTime();
    const engine::Vec2 from = view.rewardTab->WorldPosition();
    economy::Home().IncreaseGem(from, VideoReward().ruby);
    economy::Home().IncreaseCoin(from, VideoReward().gold);
    if (auto* energy = economy::EnergyController::TryInstance()) energy->PlayUnlimitedEnergyEffect();
}

bool DailyOfferPanelController::CloseAndRefreshButton() {
    isCounting = false;
    // The button is judged by the saved flags, so a sale or a video must have set its flag before
    // the panel closes.
    DailyOfferController::Instance().CanDisplayDailyOffer();
    return Close(SLOW_CLOSE_SECONDS);
}

void DailyOfferPanelController::OnHide() {
    if (CloseAndRefreshButton()) ContinueChain();
}

void DailyOfferPanelController::ShowPurchase(const economy::Reward& goods) {
    // The card has already granted and logged the goods, so the popup is told to do neither. The
    // chain goes on from the popup's onClose, which is why the panel is closed here without
    // OnHide.
    economy::ShowReward(goods, {.logEvent = false, .claimReward = false, .onClose = UnlessClosed(ContinueChain)});
    CloseAndRefreshButton();
}

DailyOfferItemController::DailyOfferItemController(int number, int rankValue)
    : number(number), rankValue(rankValue), offer(Merchandise::Of(services::product::Id("daily", number))) {}

void DailyOfferItemController::OnCreate() {
    view = BuildDailyCard(GetObject(), number, rankValue, offer);
    view.blur->SetActive(IsSet(CARD_KEYS[rankValue]));
    view.buy->onPurchaseComplete.Connect(*this, [this] { OnClickBuyDailyOffer(); });
}

void DailyOfferItemController::OnClickBuyDailyOffer() {
    constexpr const char* PLACE = "daily_offer_item";
    constexpr auto SOURCE = services::FlowType::Source;
    const economy::Reward& goods = offer.goods;
    economy::Grant(goods);
    // The card's goods are recorded in this order: rubies, gold, unlimited energy.
    if (goods.ruby > 0) services::LogRubyFlow(SOURCE, PLACE, goods.ruby);
    if (goods.gold > 0) services::LogGoldFlow(SOURCE, PLACE, goods.gold);
    if (goods.energyMinutes > 0) services::LogUnlimitedEnergyFlow(SOURCE, PLACE, goods.energyMinutes);
    // Must be set before ShowPurchase, which closes the panel and has the home button read the
    // flags.
    Prefs().SetInt(CARD_KEYS[rankValue], 1);
    Data().AddIapDaily(offer.price);
    LogBoughtRubies(goods.ruby);
    APIController::Instance().LogEventEarnGold(goods.gold, "buy_IAP");
    view.blur->SetActive(true);
    // Relies on the panel being among the card's parents, which is where ShowDailyOffer puts it.
    GetObject().GetInParents<DailyOfferPanelController>()->ShowPurchase(goods);
}

}  // namespace shop
