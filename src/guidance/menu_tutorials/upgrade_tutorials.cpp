/*
 * Runs the upgrade lessons in two taps on one overlay: the first moves the prompt from the machine
 * to the upgrade button, the second upgrades. OnUpgraded then lets each lesson log its result, and
 * the first may start the plate lesson. The tab is held by a handle that is tested again wherever
 * it may have closed in the meantime.
 */
#include "guidance/menu_tutorials/upgrade_tutorials.h"

#include "economy/upgrades/machine_upgrade_controller.h"
#include "platform/analytics.h"
#include "services/analytics/api_controller.h"

namespace guidance {

using namespace engine::literals;
using economy::MachineUpgradeController;

namespace {

constexpr int BREAD_MACHINE_BUTTON = 0, PLATE_BUTTON = 1;
constexpr double PLATE_DELAY = 1;
constexpr engine::Vec2 FINGER_ON_UPGRADE{120, -20};

void LogUpgrade(const char* machineName) {
    platform::GetAnalytics().LogEvent("tut_tool_upgrade", {{machineName, 1}});
}

}  // namespace

UpgradeTutorial::UpgradeTutorial(MachineUpgradeController& tab) : tab(tab) {}

void UpgradeTutorial::ShowMachine(int machine, engine::Caption says) {
    Show({std::move(says), Locate(tab->Buttons().at(machine)->GetObject())});
}

void UpgradeTutorial::OnClickMachine() {
    // This tap selects nothing in the tab, so the right machine must be selected already.
    hasChosenMachine = true;
    Show({.says = "tut_upgrade_button"_tr, .target = Locate(tab->UpgradeBtn()), .handOffset = FINGER_ON_UPGRADE});
}

void UpgradeTutorial::OnClickUpgrade() {
    Dismiss();
    tab->UpgradeMachine();
    OnUpgraded();
}

void BreadMachineUpgradeTutorial::Spawn(MachineUpgradeController& tab, bool canSpawnPlateTut) {
    auto& panel = Create<BreadMachineUpgradeTutorial>("oven_upgrade_tutorial", MENU_OVERLAY_LAYER, tab);
    panel.canSpawnPlateTut = canSpawnPlateTut;
    panel.BlockBackKey();
    panel.ShowMachine(BREAD_MACHINE_BUTTON, "tut_upgrade_oven"_tr);
}

void BreadMachineUpgradeTutorial::OnUpgraded() {
    LogUpgrade("110");
    // The tab is tested once more, because the upgrade has just run and may have closed it.
    if (canSpawnPlateTut && tab) PlateUpgradeTutorial::Spawn(*tab);
}

void PlateUpgradeTutorial::Spawn(MachineUpgradeController& tab) {
    auto& panel = Create<PlateUpgradeTutorial>("plate_upgrade_tutorial", MENU_OVERLAY_LAYER, tab);
    panel.BlockBackKey();
    panel.PopAtOnce();
    panel.Start(panel.DelayActive());
}

engine::Sequence PlateUpgradeTutorial::DelayActive() {
    co_await engine::RealSeconds(PLATE_DELAY);
    // The tab may have closed during the wait, and nothing has been shown yet, so the overlay
    // simply goes.
    if (!tab) co_return Dismiss();
    // The plates are selected before they are pointed at, or the upgrade button would still stand
    // for the machine chosen before.
    tab->OnSelectMachine(*tab->Buttons().at(PLATE_BUTTON));
    ShowMachine(PLATE_BUTTON, "tut_upgrade_plates"_tr);
}

void PlateUpgradeTutorial::OnUpgraded() {
    services::APIController::Instance().LogEventUserTutCompleteUpgrade();
    LogUpgrade("100");
}

}  // namespace guidance
