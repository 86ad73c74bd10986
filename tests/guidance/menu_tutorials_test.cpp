/*
 * Checks the menu's tutorial overlays by playing short scripts against the running game: when an
 * overlay shows, when it sounds and how it goes away. Script lines run in order, and many pair a
 * wait that ends too early with an "until", so a part that shows too soon fails as surely as one
 * that never comes. Overlays are opened by the game itself or spawned directly.
 */
#include "core/item_type.h"
#include "core/ui_controller.h"
#include "economy/upgrades/machine_upgrade_controller.h"
#include "guidance/menu_tutorials/menu_overlays.h"
#include "guidance/menu_tutorials/upgrade_tutorials.h"
#include "support/game_test.h"

namespace guidance {
namespace {

using MenuTutorial = support::GameTest;

TEST_F(MenuTutorial, ThePlayPointerWaitsForAPopupAndGivesUpOnAClosedWindow) {
    Play("progress 1_2\nset stars.1_2 0\nscene MainMenu\nhome\nopen 1");
    PlayBtnTutorialPanel::Spawn();
    Play("tap key_box\nwait 5\nexpect not visible tutorial_tap\ntap close\nuntil tappable tutorial_tap");
    engine::Find<PlayBtnTutorialPanel>()->Dismiss();

    PlayBtnTutorialPanel::Spawn();
    // This time nobody dismisses the pointer; it has to go with the window it points into and
    // leave CanBack true.
    Play("tap detail_close\nuntil not visible play_tutorial");
    EXPECT_TRUE(core::UIController::Instance().CanBack);
}

TEST_F(MenuTutorial, ABoostersOverlayCanLeadToAFullPiggyBank) {
    Play("progress 1_11\nrestart\nhome\nset pbRuby 120\nopen 1\nuntil tappable tutorial_tap");
    engine::Find<ItemSelectTutorialPanel>()->OnClickToPiggy();
    // The piggy bank must still be hidden after 0.9 s, then open, and the detail panel must give
    // way to it.
    Play("wait 0.9\nexpect not visible full_piggy\nuntil visible full_piggy\nuntil not visible detail_panel");
}

// The tool tab's, the plate step's and the booster's overlays pop as they are made, and show their parts a moment
// later, silently.
TEST_F(MenuTutorial, AnOverlayThatShowsItsPartsLatePopsAtOnce) {
    Play(
        "progress 1_3\nset gold 200\nrestart\nhome\nopen 1\nexpect sound popup\nuntil sound unlock\nexpect sound "
        "popup");
    // The text is still missing after 0.6 s. When it arrives no new pop may be heard, and the
    // earlier one no longer counts.
    Play("wait 0.6\nexpect not text You can upgrade\nuntil text You can upgrade\nexpect not sound popup");
    Play("tap tutorial_tap\ntap oven_upgrade_tutorial/tutorial_tap\nuntil text on the house\nexpect sound popup");
    Play("tap tutorial_tap\nexpect sound popup\nwait 0.8\nuntil tappable plate_upgrade_tutorial/tutorial_tap");
    Play("expect not sound popup\ntap tutorial_tap\ntap tutorial_tap\nwait 1\nhome");

    // The booster lesson needs only an object with a size to point at, so a bare one does for the
    // button.
    engine::Object& button = engine::CreateObject("booster").Sized({100, 100});
    ItemSelectTutorialPanel::Spawn(ItemSelectTutorialPanel::Lesson::Buy, core::ItemType::Double_Coin, button, [] {});
    Play("expect sound popup\nwait 0.4\nexpect not text New booster\nuntil text New booster: Double Coins");
    Play("expect not sound popup");
}

TEST_F(MenuTutorial, AnUpgradeTutorialWhoseTabHasGoneClosesAtItsNextTap) {
    Play("progress 1_5\nscene MainMenu\nhome\nopen 1\ntap tab_machines");
    auto& tab = *engine::Find<economy::MachineUpgradeController>();
    BreadMachineUpgradeTutorial::Spawn(tab, true);
    // From here on the reference to the tab is dead, and the tutorial that was given it must
    // notice that by itself.
    tab.GetObject().Destroy();
    Play("tap oven_upgrade_tutorial/tutorial_tap\nuntil not visible oven_upgrade_tutorial\nexpect machine.1500 1");
}

}  // namespace
}  // namespace guidance
