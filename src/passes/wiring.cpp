/*
 * Connects the passes to the game at two moments: one function registers how untaken payments are
 * settled, the other puts the pass buttons and their controllers into the home scene.
 */
#include "passes/wiring.h"

#include "passes/barbecue/barbecue.h"
#include "passes/barbecue/bbq_event_pack_controller.h"
#include "passes/event_pass_controller.h"
#include "passes/gold/gold_pass_panel_controller.h"
#include "passes/gold/shop_tiles.h"
#include "services/purchases/products.h"
#include "services/purchases/purchase_listener.h"
#include "shop/screen/shop_controller.h"

namespace passes {

void AddPassServices() {
    GoldPassPanelController::SettleUntakenPayments();
    for (const barbecue::Card& card : barbecue::Cards()) {
        // The rule is filed under the old-price product of each card's pack.
        services::PurchaseListener::Instance().SettleUntaken(services::product::OldPriceOf(card.PackId()),
                                                             services::UntakenRule::ForPriceOnly());
    }
}

void AddHomeFeatures(core::HomeScreen& home) {
    for (const PassRecord* record : ALL_PASSES) home.AddButtonSlot(record->slot).Add<EventPassController>(*record);
    // The result of Find is dereferenced at once, so the shop door must already exist.
    engine::CreateObject("PassShop").Add<PackShopEventPassController>(engine::Find<shop::ShopDoor>()->Shop(), true);
    engine::CreateObject("Barbecue").Add<BBQEventPackController>();
}

}  // namespace passes
