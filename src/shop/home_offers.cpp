/*
 * Puts the shop panel and the offer buttons on the home screen, and supplies the yes-or-no steps
 * that its popup chains try. A step asks whether its offer is due, opens it if so and answers
 * true. AddHomeFeatures has to run first, because steps such as ShowDuePack reach controllers that
 * it creates. The introducing and the repeating step of the daily offer share one preference: 0
 * lets the first showing through, 1 the repeats.
 */
#include "shop/home_offers.h"

#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "economy/december/daily_noel_controller.h"
#include "platform/preferences.h"
#include "shop/cards/feature_tiles.h"
#include "shop/daily/daily_offer.h"
#include "shop/offers/christmas_pack_controller.h"
#include "shop/offers/flash_sale.h"
#include "shop/offers/sale_packs.h"
#include "shop/offers/starter_pack.h"
#include "shop/screen/shop_controller.h"
#include "shop/seasonal/holidays.h"

namespace shop {

using core::HomeSlot;
using platform::Prefs;

namespace {

constexpr const char* DAILY_OFFER_INTRODUCED = "showDailyoffer";

bool OpenDailyOffer() {
    auto& offer = DailyOfferController::Instance();
    if (!offer.CanDisplayDailyOffer()) return false;
    offer.OnClickShowPanel();
    return true;
}

}  // namespace

void AddHomeFeatures(core::HomeScreen& home) {
    // The panel is built before its tiles and its door, since both are handed a reference to it.
    auto& shop = ui::AddPanel<ShopController>(home.CameraCanvas(), "shop_panel");
    AddFeatureTiles(shop);
    home.AddButtonSlot(HomeSlot::Shop).Add<ShopDoor>(shop);
    home.AddButtonSlot(HomeSlot::StarterPack).Add<StarterPackController>();
    home.AddButtonSlot(HomeSlot::DailyOffer).Add<DailyOfferController>();
    engine::CreateObject("PacksLogic").Add<PacksLogicController>();
    SeasonalPacks::AddButtons(home);
    // The December pack gets no button here; it is attached to whatever slot object the calendar
    // passes along with its signal.
    economy::DailyNoelController::Instance().onOfferSlot.Connect(
        shop, [](engine::Object& slot) { slot.Add<ChristmasPackController>(); });
}

bool ShowDuePack() {
    auto& packs = PacksLogicController::Instance();
    // The sale data must be active even when the starter offer is the one due, so inactive data
    // holds back both.
    if (!packs.CanOpenPackPanel() || !core::PlayerClassifyController::Instance().salePackData.isactive) return false;
    packs.CheckAndOpenPackPanel();
    return true;
}

bool IntroduceStarterPack() {
    const core::LevelPtr& won = core::LevelDataController::Instance().lastestPassedLevel;
    // TryStartChain comes last because it stamps the start and opens the panel; a missing win or
    // another level must stop the test before that.
    return won && core::LevelId{won->chapter, won->id} == StarterPackController::GATE &&
           StarterPackController::Instance().TryStartChain();
}

bool ShowFlashSale() {
    return FlashSaleController::CanShowFlashSale();
}

bool IntroduceSeasonalPack() {
    // The search stops at the first controller that answers true, so one call opens no second
    // holiday's pack.
    return std::ranges::any_of(engine::FindAll<SeasonalPackController>(), &SeasonalPackController::TryFirstShowing);
}

bool IntroduceDailyOffer() {
    if (Prefs().GetInt(DAILY_OFFER_INTRODUCED) != 0 || !OpenDailyOffer()) return false;
    // Written only after the panel has opened; an offer that could not be displayed stays at 0 and
    // is tried again after a later win.
    Prefs().SetInt(DAILY_OFFER_INTRODUCED, 1);
    return true;
}

bool RepeatStarterPack() {
    if (!StarterPackController::CanDisplayPack()) return false;
    StarterPackController::Instance().OpenPackPanel();
    return true;
}

bool RepeatDailyOffer() {
    return Prefs().GetInt(DAILY_OFFER_INTRODUCED) == 1 && OpenDailyOffer();
}

bool RepeatSeasonalPack() {
    return std::ranges::any_of(engine::FindAll<SeasonalPackController>(), &SeasonalPackController::TryRepeatShowing);
}

}  // namespace shop
