/*
 * Runs the purchase cards for bundles, ruby packs and the end of the forced ads. Each card builds
 * its look in OnCreate and waits for its buy button's onPurchaseComplete, so the handover follows
 * the purchase. The bundle and ruby cards then end in FinishSale, which sends the analytics and
 * closes the shop around the card. Where a card has no ShopController among its parents, the
 * closing step is skipped.
 */
#include "shop/cards/money_cards.h"

#include "core/account/database_controller.h"
#include "core/data/data_controller.h"
#include "level/panels/game_play_buy_ruby.h"
#include "services/analytics/api_controller.h"
#include "shop/screen/shop_controller.h"

namespace shop {

using services::APIController;

namespace {

/// What every card does after handing over its goods.
void FinishSale(const engine::Object& card, ShopPlace place, int ruby) {
    // Indexed by ShopPlace, so the order must match the enum: MiniInLevel is 2 and gives
    // shop_mini_ingame.
    constexpr const char* TYPES[] = {"shop_full_inhome", "shop_full_ingame", "shop_mini_ingame"};
    const char* type = TYPES[int(place)];
    APIController::Instance().SetProperty("inapp_type", type);
    APIController::Instance().LogEventShopBuySuccess(type, core::Data().idIAP);
    LogBoughtRubies(ruby);
    if (auto* shop = card.GetInParents<ShopController>()) shop->OnHide();
}

}  // namespace

ShopPackController::ShopPackController(int number, ShopPlace place)
    : number(number), place(place), bundle(Merchandise::Of(services::product::Id("bundle", number))) {}

void ShopPackController::OnCreate() {
    BuildBundleCard(GetObject(), number, bundle)->onPurchaseComplete.Connect(*this, [this] { OnClickBuy(); });
}

void ShopPackController::OnClickBuy() {
    LogGoods("shop_pack_panel", bundle.goods);
    HandOver(bundle.goods);
    FinishSale(GetObject(), place, bundle.goods.ruby);
}

ShopRubyBtnController::ShopRubyBtnController(int number, ShopPlace place)
    : number(number), place(place), pack(Merchandise::Of(services::product::Id("ruby", number))) {}

void ShopRubyBtnController::OnCreate() {
    BuildRubyCard(GetObject(), number, pack)->onPurchaseComplete.Connect(*this, [this] { OnClickBuyRuby(); });
}

void ShopRubyBtnController::OnClickBuyRuby() {
    // Inside a level's ruby panel the handover is left to that panel; elsewhere the card logs and
    // hands over the pack itself. FinishSale follows in both cases.
    if (auto* levelShop = GetObject().GetInParents<level::GamePlayBuyRuby>()) {
        levelShop->ShowRewardPanel(pack.goods.ruby);
    } else {
        LogGoods("shop_full_ingame", pack.goods);
        HandOver(pack.goods);
    }
    FinishSale(GetObject(), place, pack.goods.ruby);
}

void ShopRubyBtnController::OnClickShowMore(const engine::Object& card) {
    if (auto* shop = card.GetInParents<ShopController>()) shop->OnShowMore();
}

void ShopRemoveAds::OnCreate() {
    const BuyRef buy = BuildRemoveAdsCard(GetObject());
    // Consuming is for goods that can be bought again. This purchase lasts, so it is left
    // unconsumed.
    buy->consumePurchase = false;
    buy->onPurchaseComplete.Connect(*this, [this] { OnBtnBuyClick(); });
}

void ShopRemoveAds::OnBtnBuyClick() {
    core::DatabaseController::Instance().SpawnRemoveAdsSuccessOverlay();
    core::Data().SetRemoveAds(1);
    // The shop stays open, and must not offer this again.
    if (auto* shop = GetObject().GetInParents<ShopController>(); shop && shop->IsOpen()) shop->OnShow();
}

void LevelRubyCards::BuildRubyCard(engine::Object& cell, int pack, bool isMiniShop) {
    // `pack` counts from 0, but cards and products count from 1: pack 0 becomes rubies_1 and sells
    // ruby product 1.
    cell.Named(fmt::format("rubies_{}", pack + 1))
        .Add<ShopRubyBtnController>(pack + 1, isMiniShop ? ShopPlace::MiniInLevel : ShopPlace::FullInLevel);
}

}  // namespace shop
