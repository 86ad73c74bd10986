#pragma once

#include "economy/upgrades/upgrade_tab.h"

namespace economy {

/// The machine tab: an upgrade adds copies of a machine and shortens its cooking time.
class MachineUpgradeController : public UpgradeTab {
public:
    MachineUpgradeController();

    static MachineUpgradeController& Spawn(engine::Object& parent);
    /// Whether the gold held buys an upgrade in the current restaurant.
    static bool IsMachineUpgradeAvailable() { return IsUpgradeAvailable(UpgradeKind::Machine); }

    void OnSelectMachine(MachineBtnController& button) { Select(button); }
    /// Raises the selected machine by a level. It takes no payment.
    void UpgradeMachine() { UpgradeSelected(); }
    engine::Vec2 GetMachineUpgradeBtn() const { return UpgradeBtnPositionIfWithinReach(); }
    /// Points at the first machine that gold and rubies could upgrade and, after the next selection, at the button.
    void ShowUpgradeHelper();

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowValues(const Upgradable& machine) override;
    void StartFirstUpgradeTutorial();
    engine::Object& PointAt(engine::Object& target, engine::Vec2 offset);

    ValueRow copies, cookingTime;
    engine::Ref<engine::Object> machineHelpingHand, upgradeHelpingHand;
    bool canDisplayUpgradeHand = false;
};

}  // namespace economy
