/*
 * Supplies the machine page of the shared upgrade tab, with rows for copies and cooking time, and
 * guides the player with pointing hands. OnStart lets the base select a machine first, then the
 * tutorial may select another. ShowUpgradeHelper works in two steps: it points at a machine and
 * sets a flag, which the next ShowValues uses to point at the upgrade button.
 */
#include "economy/upgrades/machine_upgrade_controller.h"

#include "core/data/data_controller.h"
#include "core/ui_controller.h"
#include "economy/collaborators.h"
#include "economy/home_access.h"
#include "ui/pointing.h"

namespace economy {

using namespace engine;
using core::Data;

namespace {

/// There is only ever one of it, so its copies are not shown.
constexpr int SINGLE_MACHINE = 1350;

constexpr int BREAD_MACHINE = 1500;
constexpr int PLATE_MACHINE = 1505;
constexpr core::LevelId TUTORIAL_LEVEL{1, 4};

// Due while the player is in chapter 1 with level 4 next, the machine is still at level 1 and the
// gold held exceeds the price. Once the machine is upgraded it is no longer due.
bool IsTutorialDue(int machineId) {
    const Upgradable machine{UpgradeKind::Machine, machineId};
    return Data().currentChapter == TUTORIAL_LEVEL.chapter &&
           Data().GetNextLevel(TUTORIAL_LEVEL.chapter) == TUTORIAL_LEVEL.level && machine.Level() == 1 &&
           machine.Price() < Data().Gold();
}

}  // namespace

MachineUpgradeController::MachineUpgradeController()
    : UpgradeTab({.kind = UpgradeKind::Machine, .spendSource = "upgrade_machine", .finishDelay = 0.25f}) {}

MachineUpgradeController& MachineUpgradeController::Spawn(Object& parent) {
    return AddPage(parent, "machine_upgrades").Add<MachineUpgradeController>();
}

void MachineUpgradeController::OnCreate() {
    UpgradeTab::OnCreate();
    copies = View().AddRow(0, "icons/dish", "upgrade_copies"_tr);
    cookingTime = View().AddRow(1, "icons/clock", "upgrade_seconds"_tr);
    // One press removes one hand: the machine's if it is there, otherwise the button's.
    GetInput().onAnyPress.Connect(*this, [this](Vec2) {
        if (const auto hand = machineHelpingHand ? machineHelpingHand : upgradeHelpingHand) hand->Destroy();
    });
}

void MachineUpgradeController::OnStart() {
    UpgradeTab::OnStart();
    StartFirstUpgradeTutorial();
}

void MachineUpgradeController::StartFirstUpgradeTutorial() {
    auto* tutor = Find<UpgradeTutor>();
    // The tutorials below use the first two buttons, so a shorter list has to stop here.
    if (!tutor || Buttons().size() < 2) return;
    // Worked out before the bread tutorial starts, which is told whether the plate tutorial is due
    // as well.
    const bool plateIsDue = IsTutorialDue(PLATE_MACHINE);
    if (IsTutorialDue(BREAD_MACHINE)) {
        // Going back is switched off for the bread tutorial; this method does not switch it on
        // again.
        core::UIController::Instance().CanBack = false;
        Select(*Buttons()[0]);
        tutor->ShowBreadMachineTutorial(*this, plateIsDue);
    } else if (plateIsDue) {
        Select(*Buttons()[1]);
        tutor->ShowPlateTutorial(*this);
    } else {
        return;
    }
    MarkPopupShown();
}

void MachineUpgradeController::ShowValues(const Upgradable& machine) {
    const int id = machine.id;
    copies.root->SetActive(id != SINGLE_MACHINE);
    copies.currentText->Set(Data().GetMachineCount(id));
    // A machine with a working time of 0 gets no clock row.
    cookingTime.root->SetActive(Data().GetMachineWorkTime(id, false) != 0);
    cookingTime.currentText->Set(fmt::format("{}", Data().GetMachineWorkTime(id, true)));

    // At the top level the next values are hidden and left as they were.
    copies.next->SetActive(!machine.IsMaxed());
    cookingTime.next->SetActive(!machine.IsMaxed());
    if (!machine.IsMaxed()) {
        copies.nextText->Set(Data().GetNextLevelMachineCount(id));
        cookingTime.nextText->Set(fmt::format("{}", Data().GetMachineNextLevelWorkTime(id)));
    }
    // The flag is cleared as it is read, so later selections and refreshes bring up no further
    // hands.
    if (std::exchange(canDisplayUpgradeHand, false)) upgradeHelpingHand = PointAt(UpgradeBtn(), {});
}

void MachineUpgradeController::ShowUpgradeHelper() {
    const auto button =
        std::ranges::find_if(Buttons(), [](const auto& each) { return each->item.Price() <= PurchasingPower(); });
    // A machine hand that is still showing is kept, and no second one is added.
    if (button == Buttons().end() || machineHelpingHand) return;
    machineHelpingHand = PointAt((*button)->GetObject(), Units(0.3f, -0.3f));
    canDisplayUpgradeHand = true;
}

Object& MachineUpgradeController::PointAt(Object& target, Vec2 offset) {
    ui::Hand& hand = ui::AddHand(GetObject());
    hand.PointAt(target, offset);
    return hand.GetObject();
}

}  // namespace economy
