/*
 * Lets a finished offer hand control back to the home screen's popup chain, and does nothing when
 * no home screen exists.
 */
#include "shop/offers/offer_panel.h"

#include "core/data/level_data_controller.h"
#include "engine/world.h"

namespace shop {

void OfferPanel::ContinueChain() {
    if (auto* home = engine::Find<core::HomeScreen>()) home->ContinuePopupChain();
}

void OfferPanel::ResumeGreeting() {
    if (!core::LevelDataController::Instance().lastestPassedLevel) ContinueChain();
}

}  // namespace shop
