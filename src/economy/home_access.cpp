/*
 * Finds the home screen, the shop and the harvest anew on each call, so no pointer to them is
 * kept, and looks after the tutorial marks.
 */
#include "economy/home_access.h"

#include "core/data/data_controller.h"
#include "core/shop_access.h"
#include "economy/collaborators.h"

namespace economy {

core::HomeScreen& Home() {
    // Has no fallback for a missing home screen, unlike the lookups below.
    return *engine::Ref(engine::Find<core::HomeScreen>());
}

void MarkPopupShown() {
    if (auto* home = engine::Find<core::HomeScreen>()) home->setIndexTab(core::home_tab::POPUP);
}

void OpenRubyShop() {
    if (auto* shop = engine::Find<core::ShopAccess>()) shop->OpenShopPanel(core::shop_tab::RUBIES);
}

void GiveOrangeHarvestItsTurn() {
    if (auto* harvest = engine::Find<OrangeHarvest>()) harvest->CheckClaimRewardPreCountLevel();
}

bool IsTutorialDone(int id) {
    return std::ranges::count(core::Data().GetTutorialData(), id) > 0;
}

bool TakeTutorial(int id) {
    // True means that the tutorial was still due; just then is there a new mark to save.
    if (!core::Data().HasRestaurantTutorial(id)) return false;
    core::Data().SaveData(false);
    return true;
}

}  // namespace economy
