/*
 * Sells a ruby pack once from a calendar cell: the view is built with the catalogue's ruby amount,
 * and a completed purchase pays out, sets the bought flag and greys the card. The flag in the
 * preferences is the only record of the sale, so a cell created later looks the same.
 */
#include "shop/offers/christmas_pack_controller.h"

#include "core/data/data_controller.h"
#include "economy/home_access.h"
#include "platform/preferences.h"
#include "services/analytics/resource_log.h"
#include "shop/goods.h"

namespace shop {
namespace {

/// Also the key of its bought flag.
constexpr const char* PACK_SKU = services::product::DECEMBER_PACK;

}  // namespace

bool ChristmasPackController::HasPurchased() {
    return platform::Prefs().GetInt(PACK_SKU) == 1;
}

void ChristmasPackController::OnCreate() {
    rubyAmount = Merchandise::Of(PACK_SKU).goods.ruby;
    view = BuildDecemberPackView(GetObject(), PACK_SKU, rubyAmount);
    view.buyBtn->onPurchaseComplete.Connect(*this, [this] { OnCompleteBuyPack(); });
    InitPack();
}

void ChristmasPackController::InitPack() {
    // Runs both at creation and after a purchase; without the flag it leaves the card as it was
    // built.
    if (!HasPurchased()) return;
    for (const auto& image : view.packImageElements) image->tint = engine::Color::Hex(0x808080);
    for (const auto& text : view.packTextElements) text->GetObject().alpha = 0.75f;
    view.buyBtn->Control().SetInteractable(false);
}

void ChristmasPackController::OnCompleteBuyPack() {
    economy::Home().IncreaseGem(GetObject().WorldPosition(), rubyAmount);
    core::Data().AddRuby(rubyAmount);
    services::LogRubyFlow(services::FlowType::Source, "chrismas_pack", rubyAmount);
    // The flag has to be set before InitPack, which reads it back and would otherwise leave the
    // button active.
    platform::Prefs().SetInt(PACK_SKU, 1);
    InitPack();
}

}  // namespace shop
