#include "core/ui_controller.h"
#include "guidance/menu_tutorials/menu_overlays.h"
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
    Play("tap detail_close\nuntil not visible play_tutorial");
    EXPECT_TRUE(core::UIController::Instance().CanBack);
}

TEST_F(MenuTutorial, ABoostersOverlayCanLeadToAFullPiggyBank) {
    Play("progress 1_11\nrestart\nhome\nset pbRuby 120\nopen 1\nuntil tappable tutorial_tap");
    engine::Find<ItemSelectTutorialPanel>()->OnClickToPiggy();
    Play("wait 0.9\nexpect not visible full_piggy\nuntil visible full_piggy\nuntil not visible detail_panel");
}

}  // namespace
}  // namespace guidance
