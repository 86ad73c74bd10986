/*
 * Passes the requests of the upgrade tab and the shop on to the overlays' static Spawn functions.
 * It keeps no state, and each overlay lives on by itself afterwards.
 */
#pragma once

#include "economy/collaborators.h"
#include "guidance/menu_tutorials/menu_overlays.h"
#include "guidance/menu_tutorials/upgrade_tutorials.h"
#include "shop/collaborators.h"

namespace guidance {

/// Shows the overlays that the upgrade tab and the shop ask for.
class MenuTutor : public engine::Component, public economy::UpgradeTutor, public shop::FreeItemTutor {
public:
    void ShowBreadMachineTutorial(economy::MachineUpgradeController& tab, bool plateFollows) override {
        // The flag travels with the overlay, which starts the plate lesson itself once its upgrade
        // is done.
        BreadMachineUpgradeTutorial::Spawn(tab, plateFollows);
    }
    void ShowPlateTutorial(economy::MachineUpgradeController& tab) override { PlateUpgradeTutorial::Spawn(tab); }
    // The unnamed object is not used; the overlay points at the buy button alone.
    void ShowFreeItemTutorial(int itemId, engine::Object&, engine::Object& buyButton, engine::Action onClick) override {
        FreeItemTutorialPanel::Spawn(itemId, buyButton, std::move(onClick));
    }
};

}  // namespace guidance
