/*
 * Fits the gold passes into the shop: it adds the ruby tile, opens a pass's panel from its tile,
 * and makes room on pages whose cards stand in fixed places. What shows depends on whether a gold
 * pass is on offer and whether the shop is the full one.
 */
#include "passes/gold/shop_tiles.h"

#include "passes/gold/gold_pass_panel_controller.h"
#include "shop/cards/feature_tiles.h"
#include "shop/cards/money_cards.h"
#include "shop/screen/shop_controller.h"

namespace passes {

using engine::Object;

namespace {

constexpr int RUBY_TILE_PACK = 3;
constexpr float TILE_PITCH = 425;

}  // namespace

PackShopEventPassController::PackShopEventPassController(shop::ShopController& shop, bool isFullShop)
    : shop(shop), isFullShop(isFullShop) {}

void PackShopEventPassController::OnCreate() {
    // The shop keeps this condition, so it tests its reference to the component before using it.
    const auto isOffered = [self = engine::Ref(*this)] { return self && self->ShowsRubyPack(); };
    Object& rubyPack = shop->AddTile("ruby_tile", shop::ShopController::TilePlace::AfterBundles, isOffered);
    rubyPack.Add<shop::ShopRubyBtnController>(RUBY_TILE_PACK, shop::ShopPlace::Home);
}

bool PackShopEventPassController::ShowsRubyPack() const {
    return isFullShop || !shop::IsGoldPassOffered(SPRING_PASS.family);
}

void PackShopEventPassController::OpenGoldPassFromShop(services::PassFamily pass) {
    for (const PassRecord* record : ALL_PASSES) {
        if (record->family == pass) GoldPassPanelController::SpawnFromShop(Pass(*record));
    }
}

void PackShopSeasonPassController::OnStart() {
    const bool isOffered = shop::IsGoldPassOffered(record.family);
    const std::span cards(GetObject().Children());
    cards.back()->SetActive(isOffered);
    engine::SetActive(rubyPack, !isOffered || isFullShop);
    if (!isOffered || !isFullShop) return;
    // The ruby pack stays in a full shop, so every card but the pass's own tile moves over: one at
    // x 100 goes to 525.
    for (Object* card : cards.first(cards.size() - 1)) card->position.x += TILE_PITCH;
}

void ScrollForShopRubyController::OnStart() {
    const Pass pass(EVENT_PASS);
    if (!pass.IsActive() || !pass.WasIntroduced() || pass.IsBought()) GetObject().At(posX, 0);
}

}  // namespace passes
