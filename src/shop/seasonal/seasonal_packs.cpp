/*
 * Runs a holiday's offer from its button through its panel to the purchase of a pack. The three
 * classes share their state through the preferences: the end of the current showing, whether the
 * holiday has been shown, and which packs are bought. The button and the panel both work out the
 * end time and the packs on sale from there, so whatever changes these must be stored before a
 * panel is spawned or `CheckBuyPack` is called. A purchase goes from the card to its panel, which
 * grants the goods, closes and has the button check itself again.
 */
#include "shop/seasonal/seasonal_packs.h"

#include "core/tool_helper.h"
#include "economy/countdown.h"
#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"
#include "services/purchases/pack.h"
#include "shop/goods.h"

namespace shop {

using core::ToolHelper::ToDateTime;
using platform::Prefs;

namespace {

constexpr float SHOWING_SECONDS = 48 * HOUR;
// Also the step from a pack to the one that follows it in the same slot.
constexpr int SLOTS = 2;

/// An end time that has passed moves on by one showing, even when that is not enough to bring it ahead of now.
float RefreshEndTime(const Season& season) {
    // With an end 60 hours ago, this call stores one 12 hours ago, and the button stays hidden;
    // the next call stores one 36 hours ahead.
    const float endTime = Prefs().GetFloat(season.PackKey());
    if (LocalStamp() < endTime) return endTime;
    Prefs().SetFloat(season.PackKey(), endTime + SHOWING_SECONDS);
    return endTime + SHOWING_SECONDS;
}

// Gives each slot its first pack not yet bought, in the order of the slots: with nothing bought 1
// and 2, with pack 1 bought 3 and 2, with 1 and 3 bought only 2. Empty once all are bought.
std::vector<int> PacksOnSale(const Season& season) {
    std::vector<int> packs;
    for (int slot = 1; slot <= SLOTS; ++slot) {
        int pack = slot;
        while (pack <= Season::PACKS && season.IsBought(pack)) pack += SLOTS;
        if (pack <= Season::PACKS) packs.push_back(pack);
    }
    return packs;
}

std::string CountdownTo(float endTime) {
    return OfferCountdownText(endTime - economy::LocalSeconds());
}

}  // namespace

void SeasonalPackController::OnCreate() {
    vdPackBtn = ui::FeatureButton(GetObject(), season.PackKey(), season.Emblem(), {}, season.frame).button;
    vdPackBtn->onClick.Connect(*this, [this] { OnClickOpenPanel(); });
    CheckBuyPack();
    economy::EverySecond(*this, [this] { Tick(); });
}

bool SeasonalPackController::CanDisplayPack() const {
    return core::ToolHelper::IsNowBetween(season.Setting().timeStart, season.Setting().timeEnd);
}

void SeasonalPackController::CheckBuyPack() {
    if (CanDisplayPack() && !PacksOnSale(season).empty()) return CalculateTimeAndDisplay();
    engine::SetActive(vdPackBtn, false);
}

void SeasonalPackController::CalculateTimeAndDisplay() {
    packTimeStamp = RefreshEndTime(season);
    const bool hasBegun = platform::LocalNow() > ToDateTime(season.Setting().timeStart);
    // `shownKey` is 1 only after `TryFirstShowing`, so the button does not appear ahead of the
    // first popup.
    engine::SetActive(vdPackBtn, season.Setting().eventPack && hasBegun && Prefs().GetInt(season.shownKey) == 1);
    // Must follow the line above, as it hides the button again if even the renewed end time has
    // passed.
    Tick();
}

void SeasonalPackController::OnUpdate() {
    if (packTimeStamp <= LocalStamp()) engine::SetActive(vdPackBtn, false);
}

void SeasonalPackController::Tick() {
    OnUpdate();
    if (packTimeStamp > LocalStamp()) vdPackBtn->label->Set(CountdownTo(packTimeStamp));
}

void SeasonalPackController::OnClickOpenPanel() {
    if (taps.Accept()) OpenPackPanel();
}

void SeasonalPackController::OpenPackPanel() {
    platform::GetAnalytics().LogEvent(season.PackKey(), {{"open", 1}});
    SpawnPanel();
}

void SeasonalPackController::OnBuy() {
    Prefs().SetInt("has_buy_" + season.PackKey(), 1);
    engine::SetActive(vdPackBtn, false);
}

bool SeasonalPackController::IsUnlockedAndOpen() const {
    return season.Setting().eventPack && CanDisplayPack() && season.Setting().IsUnlockLevel();
}

bool SeasonalPackController::TryFirstShowing() {
    if (!IsUnlockedAndOpen() || Prefs().GetInt(season.shownKey) != 0) return false;
    // Stored before the panel opens, because the panel reads its end time from here when it is
    // created.
    Prefs().SetFloat(season.PackKey(), LocalStamp() + SHOWING_SECONDS);
    OpenPackPanel();
    Prefs().SetInt(season.shownKey, 1);
    economy::Home().SetOpenEventPanel(true);
    return true;
}

bool SeasonalPackController::TryRepeatShowing() {
    core::HomeScreen& home = economy::Home();
    // A value of 0 is left to `TryFirstShowing`, which starts the 48 hours; this step leaves the
    // end time to the panel.
    if (!IsUnlockedAndOpen() || Prefs().GetInt(season.shownKey) != 1 || !home.CanShowPopup(season.popupName))
        return false;
    OpenPackPanel();
    home.AddPopupSessionShowed(season.popupName);
    home.SetOpenEventPanel(true);
    return true;
}

void SeasonalPackPanelController::OnCreate() {
    const Season& season = controller->GetSeason();
    packTimeStamp = RefreshEndTime(season);
    const std::vector<int> packs = PacksOnSale(season);
    view = BuildSeasonalView(GetObject(), season, int(packs.size()));
    for (std::size_t i = 0; i < packs.size(); ++i) AddCard(*view.cells[i], packs[i]);
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    view.countdown->SetActive(ToDateTime(season.Setting().timeEnd) > platform::LocalNow());
    economy::EverySecond(*this, [this] { view.countDownText->Set(CountdownTo(packTimeStamp)); });
    Open();
}

void SeasonalPackPanelController::OnUpdate() {
    // Running out is not a close: the greeting stops here, and the home screen brings its HUD back once it is bare.
    if (packTimeStamp <= LocalStamp()) DelayClosePanel();
}

void SeasonalPackPanelController::OnHide() {
    // False means that the panel is closing already, so a second tap does not continue the chain
    // twice.
    if (!DelayClosePanel()) return;
    ContinueChain();
    controller->CheckBuyPack();
}

void SeasonalPackPanelController::HandOverAndClose(const economy::Reward& goods) {
    HandOver(goods, UnlessClosed(ContinueChain));
    DelayClosePanel();
    // The card has stored its purchase by now, so the button disappears if that was the last pack.
    controller->CheckBuyPack();
}

void SeasonalPack::OnCreate() {
    const std::string productId = services::product::Id("es", packNum);
    goods = GoodsOf(services::IAPPackHelper::Current().PackOrEmpty(productId));
    // Cut before the card is built, so that the card shows the same goods that `OnClickBuy`
    // grants.
    if (goods.items.size() > MAX_ITEMS) goods.items.resize(MAX_ITEMS);
    view = BuildSeasonalCard(GetObject(), season, packNum, productId, goods);
    // A catalogue without this pack would have it sold for nothing: its payment waits for a card that has goods,
    // or for the next start, which grants the built-in ones.
    view.buy->Control().SetInteractable(!goods.Cards().empty());
    view.buy->onPurchaseComplete.Connect(*this, [this] { OnClickBuy(); });
}

void SeasonalPack::OnClickBuy() {
    // Comes first, since the panel's `CheckBuyPack` at the end of this method reads it.
    Prefs().SetInt(season.BoughtKey(packNum), 1);
    // This key holds no holiday, so a pack number bought in any of them sets the same flag.
    Prefs().SetInt(fmt::format("has_bought_sw_{}", packNum), 1);
    constexpr const char* PLACE = "event_year";
    // The rubies are recorded even when the pack holds none; the minutes only when it holds some.
    services::LogRubyFlow(services::FlowType::Source, PLACE, goods.ruby);
    LogBoughtRubies(goods.ruby);
    if (goods.energyMinutes > 0)
        services::LogUnlimitedEnergyFlow(services::FlowType::Source, PLACE, goods.energyMinutes);
    services::APIController::Instance().LogEventYearBuySuccess(season.logName + std::to_string(packNum));
    view.blur->SetActive(true);
    // The card must sit below its panel in the object tree, or there is nobody to grant the goods.
    GetObject().GetInParents<SeasonalPackPanelController>()->HandOverAndClose(goods);
}

}  // namespace shop
