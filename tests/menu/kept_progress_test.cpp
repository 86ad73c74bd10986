#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "level/game_controller.h"
#include "support/fixtures.h"

namespace menu {
namespace {

using core::Data;

/// What a player has won or been given must outlast a kill at any moment, and be paid once.
class KeptProgress : public support::AppTest {
protected:
    /// From a settled home screen, wins level 1-7, whose key fills the second key box, and comes back to its list.
    void FillTheSecondBox() {
        Play("progress 1_6\nhome\nopen 1\ntap level_7\ninclude win_selected_level\ndismiss\nif tappable restaurant_1: open 1\nuntil label 7/7");
        Play("set ruby 0");
    }

    /// After a kill or a restart: the box is paid, or it is still there, full, and pays now. Either way once.
    void ExpectTheBoxPaidOnce() {
        Play("home\nopen 1\nwait 2");
        if (driver.IsVisible("key_box") && driver.Reach("key_box")) {
            ASSERT_EQ(Data().Ruby(), 0) << "a box that still stands has not paid";
            Play("expect label 7/7\ntap key_box\ntap reward_claim\nwait 1");
        }
        Play("expect ruby 4\nscroll key_box\nexpect label 7/15\nrestart\nhome\nexpect ruby 4\nopen 1\nwait 2");
        Play("scroll key_box\nexpect label 7/15");
    }

    /// Opens level 1-4 straight away and wins it; returns the gold that its panel shows.
    int WinOnThePanel() {
        Play("level 1_4\ncomplete\nuntil tappable continue");
        return core::LevelDataController::Instance().collectedGold;
    }

    /// The win of level 1-4, with `gold`, is on the home screen, and stays credited once.
    void ExpectTheWinCreditedOnce(int gold) {
        for (const char* restart : {"kill", "restart"}) {
            Play(fmt::format("{}\nhome\nexpect stars.1_4 1\nexpect gold {}\nexpect pref DiceEventNumberNormalDice 1",
                             restart, gold));
        }
    }
};

TEST_F(KeptProgress, AFullKeyBoxWaitsThroughARestartUntilItIsOpened) {
    FillTheSecondBox();
    Play("restart\nhome\nopen 1\nwait 2\nscroll key_box\nexpect label 7/7\nkill\nhome\nopen 1\nwait 2");
    Play("scroll key_box\nexpect label 7/7\ntap key_box\ntap reward_claim\nexpect ruby 4");
    ExpectTheBoxPaidOnce();
}

TEST_F(KeptProgress, AKillWhileTheKeyBoxOpensPaysItOnce) {
    // From the tap through the opening, the popup's first frames and its save.
    for (const double seconds : {0.4, 0.81, 0.83, 0.86, 0.9, 1.5}) {
        SCOPED_TRACE(seconds);
        FillTheSecondBox();
        Play(fmt::format("tap key_box\nwait {}\nkill", seconds));
        ExpectTheBoxPaidOnce();
        Play("set stars.1_7 0\nrestart");
    }
}

TEST_F(KeptProgress, AWinLeftOnItsPanelIsCreditedAtTheNextStart) {
    Play("progress 1_3\npref HasShowDiceEvent 1\nhome\nset gold 0");
    const int gold = WinOnThePanel();
    ASSERT_GT(gold, 0);
    Play("expect pref DiceEventNumberNormalDice 1");
    ExpectTheWinCreditedOnce(gold);

    // A doubled win as well, and a quit in place of a kill.
    Play("set stars.1_4 0\nset gold 0\npref DiceEventNumberNormalDice 0");
    const int undoubled = WinOnThePanel();
    Play("tap double_gold\nwatch ad\nuntil tappable continue\nrestart\nhome\nexpect stars.1_4 1");
    Play(fmt::format("expect gold {}", 2 * undoubled));
}

TEST_F(KeptProgress, AWinIsCreditedOnceWhereverAKillCutsTheWayHome) {
    Play("progress 1_3\npref HasShowDiceEvent 1\nhome");
    // From Continue, through the loading, the credit and its save, to the popups after it.
    for (int frames = 0; frames < 160; frames += 4) {
        SCOPED_TRACE(frames);
        Play("set stars.1_4 0\nset gold 0\npref DiceEventNumberNormalDice 0");
        const int gold = WinOnThePanel();
        Play("tap continue");
        driver.Step(frames);
        ExpectTheWinCreditedOnce(gold);
    }
}

TEST_F(KeptProgress, AnEarlyReplayKilledBeforeItLoadsRaisesTheStarsOnce) {
    Play("progress 1_3\nhome\nset gold 0");
    core::PlayerClassifyController::Instance().levelBackNotMain.level = "3";
    WinOnThePanel();
    Play("tap continue\nwait 0.3\nkill\nhome\nexpect stars.1_4 1\nexpect gold 0");
}

TEST_F(KeptProgress, ABoosterIsUsedUpOnlyByALevelThatStarts) {
    Play("progress 3_5\nset item.110000 2");
    // From Play through the loading, a kill or a quit leaves the player the booster that no level has used yet.
    for (int frames = 0;; ++frames) {
        ASSERT_LT(frames, 120) << "the level never started";
        Play("set energy 5\nhome\nopen 3\ntap level_5\ntap booster_110000");
        Play("tap level_play\nif visible helper_play: tap helper_play");
        driver.Step(frames);
        if (engine::Find<level::GameController>()) break;
        ASSERT_NO_THROW(Play(frames % 2 ? "restart\nexpect item.110000 2" : "kill\nexpect item.110000 2"))
            << frames << " frames after Play";
    }
    Play("expect item.110000 1\nwait 0.2\nkill\nexpect item.110000 1");
}

}  // namespace
}  // namespace menu
