/*
 * Runs a one-time starter offer through timed stages, all measured from a single start time in the
 * preferences. TryStartChain writes that time; which stage applies, whether the button shows and
 * what the countdown says are then worked out from its age, the player's spending and the bought
 * flag. The button and the panel share this state, so the panel has the controller recalculate
 * after a purchase or a refusal. Lifetimes come from the current catalogue, so a change there
 * moves the stage ends of a chain already running.
 */
#include "shop/offers/starter_pack.h"

#include "core/data/data_controller.h"
#include "core/pref_keys.h"
#include "economy/countdown.h"
#include "platform/analytics.h"
#include "platform/preferences.h"
#include "services/purchases/pack.h"
#include "services/purchases/purchase_listener.h"
#include "shop/goods.h"

namespace shop {

using namespace engine::literals;
using core::Data;
using platform::Prefs;
namespace pref = core::pref;
namespace product = services::product;

namespace {

constexpr const char* ANALYTICS_NAME = "starter_pack";
// Indexed by the number of the StarterStage, so the order here must match the order of the stages.
constexpr const char* PRODUCTS[] = {product::STARTER_PACK, StarterPackController::PKN_STARTER_PACK_90,
                                    StarterPackController::PKN_APPRECIATION_PACK};
constexpr float PAYERS_LIMIT = 72 * HOUR;
constexpr float NO_SPEND = 0.1f;

float ChainStart() {
    return Prefs().GetFloat(pref::STARTER_PACK);
}

float ChainAge() {
    return UtcStamp() - ChainStart();
}

/// Seconds from the start of the chain to the end of that stage.
float LifeTimeUpTo(StarterStage stage) {
    const services::Packs packs = services::IAPPackHelper::Current();
    float seconds = 0;
    // Adds up the lifetimes of the stage and those before it: if the first two last 24 and 48
    // hours, the second ends 72 hours after the start.
    for (int i = 0; i <= int(stage); ++i) seconds += packs.GetPackLifeTime(PRODUCTS[i]);
    return seconds;
}

double EndOf(StarterStage stage) {
    return double(ChainStart()) + LifeTimeUpTo(stage);
}

engine::Caption SaleTag(StarterStage stage) {
    // Any stage other than Sale80 is tagged 90, the appreciation pack included.
    return "offer_percent_off"_tr.With(stage == StarterStage::Sale80 ? 80 : 90);
}

}  // namespace

void StarterPackController::SettleUntakenPayments() {
    for (const char* packId : PRODUCTS) {
        // The products settled are the old-price ones that the packs are compared with, not the
        // packs themselves.
        services::PurchaseListener::Instance().SettleUntaken(product::OldPriceOf(packId),
                                                             services::UntakenRule::ForPriceOnly());
    }
}

bool StarterPackController::CanDisplayPack() {
    // A player who has paid anything loses the offer 72 hours into the chain, even if its stages
    // last longer.
    if (Data().UserIapValue() != 0 && ChainAge() >= PAYERS_LIMIT) return false;
    return GATE.IsPassed() && Prefs().GetInt(pref::HAS_BUY_STARTER_PACK) == 0 &&
           ChainAge() < LifeTimeUpTo(StarterStage::Sale90);
}

bool StarterPackController::ShouldOffer90PercentSale() {
    // Without the test for 0, a chain that never began would look very old and pass as having
    // outlived its first stage.
    return ChainStart() != 0 && ChainAge() > LifeTimeUpTo(StarterStage::Sale80) && Data().UserIapValue() < NO_SPEND;
}

bool StarterPackController::CanShowAppreciationPack() {
    return ChainAge() > LifeTimeUpTo(StarterStage::Sale90) && Data().UserIapValue() < NO_SPEND;
}

bool StarterPackController::TryStartChain() {
    // A start time is never overwritten here, so the chain begins once at most, and only for a
    // player who has spent nothing.
    if (ChainStart() != 0 || Data().UserIapValue() != 0) return false;
    // Stamped before the panel opens, because the panel computes its end time from it.
    Prefs().SetFloat(pref::STARTER_PACK, UtcStamp());
    OpenPackPanel();
    return true;
}

void StarterPackController::OnCreate() {
    starterPackBtn = ui::FeatureButton(GetObject(), "starter_pack", "shop/starter", {}, ui::Tone::Teal).button;
    saleTag = Sticker(starterPackBtn->GetObject(), {}, {-46, 44}, 76);
    starterPackBtn->onClick.Connect(*this, [this] { OnClickOpenPanel(); });
    // Needs the button and the tag made above; it also sets the end time that the timer below
    // counts down to.
    CalculateTimeAndDisplay();
    economy::EverySecond(*this, [this] { ShowCountdown(); });
}

void StarterPackController::CalculateTimeAndDisplay() {
    if (!CanDisplayPack()) return engine::SetActive(starterPackBtn, false);
    // Remembered for OnClickOpenPanel, so a tap opens the stage decided at the last calculation.
    IsOpenStarterPack90 = ShouldOffer90PercentSale();
    const StarterStage stage = IsOpenStarterPack90 ? StarterStage::Sale90 : StarterStage::Sale80;
    endTime = EndOf(stage);
    saleTag->Set(SaleTag(stage));
    // Someone past the first stage whose spending rules out the second still counts as Sale80,
    // whose end has passed, so the button is hidden.
    engine::SetActive(starterPackBtn, endTime > UtcStamp());
    ShowCountdown();
}

void StarterPackController::ShowCountdown() {
    starterPackBtn->label->Set(OfferCountdownText(endTime - economy::UtcSeconds()));
}

void StarterPackController::OnClickOpenPanel() {
    // Tests the tap first, so a rejected one neither opens a panel nor changes the opening time.
    if (!taps.Accept()) return;
    IsOpenStarterPack90 ? OpenStarterPackSale90() : OpenPackPanel();
}

void StarterPackController::OpenPackPanel() {
    platform::GetAnalytics().LogEvent(ANALYTICS_NAME, {{"open", 1}});
    OpenStage(StarterStage::Sale80);
}

void StarterPackController::OpenStage(StarterStage stage) {
    OfferPanel::Spawn<StarterPackPanelController>("starter_panel", stage);
    // PacksLogicController reads this time to decide how long the starter offer has rested.
    Prefs().SetFloat(OPENED_KEY, UtcStamp());
}

void StarterPackPanelController::OnCreate() {
    const bool isThanks = stage == StarterStage::Appreciation;
    const OfferLook look{.title = isThanks ? "product_appreciationpack"_tr : "product_starterpack"_tr,
                         .pitch = isThanks ? "starter_thanks_pitch"_tr : "starter_pitch"_tr,
                         .picture = "shop/starter",
                         .sticker = SaleTag(stage),
                         .ribbon = stage == StarterStage::Sale80 ? ui::Tone::Red : ui::Tone::Purple,
                         .frame = ui::Tone::Teal};
    const char* packId = PRODUCTS[int(stage)];
    view = BuildOfferView(GetObject(), look, Goods(), packId, product::OldPriceOf(packId));
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    view.buy->onPurchaseComplete.Connect(*this, [this] { OnClickBuyPack(); });

    // Fixed for the panel's life, so a change of stage while it is open does not alter its
    // countdown.
    const double endTime = EndOf(stage);
    view.countDownImg->SetActive(endTime > UtcStamp());
    economy::EverySecond(*this, [this, endTime] {
        view.countDownText->Set(engine::Tr("sale_description") + OfferCountdownText(endTime - economy::UtcSeconds()));
    });
    Open();
}

/// The remote catalogue may change the items, as far as its lists reach, but neither their number nor anything else.
economy::Reward StarterPackPanelController::Goods() const {
    const char* packId = PRODUCTS[int(stage)];
    auto items = services::IAPPackHelper::BuiltIn().PackOrEmpty(packId).Items();
    const auto current = services::IAPPackHelper::Current().PackOrEmpty(packId).Items();
    // Copies only as many items as both lists have. With four built in, six current ones replace
    // all four and the last two are ignored, while two current ones replace just the first two.
    std::copy_n(current.begin(), std::min(current.size(), items.size()), items.begin());
    return {.ruby = RUBIES, .energyMinutes = ENERGY_MINUTES, .items = std::move(items)};
}

void StarterPackPanelController::OnClickBuyPack() {
    // Set before the recalculation, which then finds the pack bought and hides the button.
    Prefs().SetInt(pref::HAS_BUY_STARTER_PACK, 1);
    StarterPackController::Instance().CalculateTimeAndDisplay();
    const economy::Reward goods = Goods();
    LogGoods(ANALYTICS_NAME, goods);
    // The open state is checked here, ahead of Close, so the follow-up is passed on only if the
    // player has not already left the panel.
    HandOver(goods, UnlessClosed(ResumeGreeting));
    LogBoughtRubies(goods.ruby);
    platform::GetAnalytics().LogEvent(ANALYTICS_NAME, {{"buy_sucess", 1}});
    Close(SLOW_CLOSE_SECONDS);
}

void StarterPackPanelController::OnHide() {
    // A panel that is already closed stops here, so the chain goes on only once.
    if (!Close(SLOW_CLOSE_SECONDS)) return;
    ContinueChain();
    // The flag is cleared after use, so one setting of it gives a single turn.
    if (Prefs().GetInt(pref::STARTER_PACK_OPEN) == 1) {
        economy::GiveOrangeHarvestItsTurn();
        Prefs().SetInt(pref::STARTER_PACK_OPEN, 0);
    }
    // A stage may have ended while the panel was open, so the button's tag, end time and
    // visibility are worked out again.
    StarterPackController::Instance().CalculateTimeAndDisplay();
}

}  // namespace shop
