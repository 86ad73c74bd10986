#pragma once

#include "guidance/overlays/tutorial_overlay.h"

namespace economy {
class MachineUpgradeController;
}

namespace guidance {

/// Points at a machine of the upgrade tab and then at the upgrade button, whose tap upgrades it for nothing.
class UpgradeTutorial : public TutorialOverlay {
public:
    explicit UpgradeTutorial(economy::MachineUpgradeController& tab);

protected:
    /// `machine` is its place in the tab's grid.
    void ShowMachine(int machine, engine::Caption says);
    /// After the machine has been raised.
    virtual void OnUpgraded() = 0;

    const engine::Ref<economy::MachineUpgradeController> tab;

private:
    /// The tab may have closed beneath the overlay, which then has nothing left to point at.
    void OnClick() override {
        if (!tab) return Dismiss();
        hasChosenMachine ? OnClickUpgrade() : OnClickMachine();
    }
    void OnClickMachine();
    void OnClickUpgrade();

    bool hasChosenMachine = false;
};

/// The first machine, which the tab has selected.
class BreadMachineUpgradeTutorial : public UpgradeTutorial {
public:
    using UpgradeTutorial::UpgradeTutorial;

    static void Spawn(economy::MachineUpgradeController& tab, bool canSpawnPlateTut);

private:
    void OnUpgraded() override;

    bool canSpawnPlateTut = false;
};

/// The plates, once the effect of the upgrade before has been seen.
class PlateUpgradeTutorial : public UpgradeTutorial {
public:
    using UpgradeTutorial::UpgradeTutorial;

    static void Spawn(economy::MachineUpgradeController& tab);

private:
    engine::Sequence DelayActive();
    void OnUpgraded() override;
};

}  // namespace guidance
