/*
 * Works the tasks window and the older achievement list and checks what they pay, how their rows
 * are sorted and where their tasks lead. Most steps are play commands that drive the screen, mixed
 * with direct calls on the singletons where a tap would need more setup. The tests first bring the
 * save to a known level, then feed progress, then claim. Where a sum of rubies is checked, the
 * holding is set to 0 beforehand, so the total is exactly what was paid.
 */
#include "core/data/data_controller.h"
#include "core/home_screen.h"
#include "core/item_type.h"
#include "economy/countdown.h"
#include "engine/scroll_view.h"
#include "guidance/tasks/item_achievement.h"
#include "guidance/tasks/legacy/achivement_controller.h"
#include "guidance/tasks/task_and_achievement_manager.h"
#include "support/game_test.h"

namespace guidance {
namespace {

using core::Data;
using enum AchivementID;

class TaskWindowTest : public support::AppTest {
protected:
    static TaskAndAchievementManager& Window() { return TaskAndAchievementManager::Instance(); }

    // Gives the ids in the order in which the rows are found under the list, which is what the
    // sorting checks compare. An object of that name must exist, since the first one is taken
    // without a check.
    std::vector<int> RowsOf(const char* list) {
        std::vector<int> ids;
        for (const auto* row : driver.Named(list).front()->GetAllInChildren<ItemAchievement>())
            ids.push_back(row->Record().ID);
        return ids;
    }
};

TEST_F(TaskWindowTest, EveryRowHasItsOwnPicture) {
    // No play command runs in this test, so the data has to be loaded explicitly before the rows
    // are read.
    playtest::EnsureLoaded();
    for (const auto& row : Data().taskAndAchievements.TaskAndAchievementList) {
        // The bare icons/tasks path is what a row without a picture of its own would get.
        EXPECT_NE(TaskIcon(row.ID), "icons/tasks") << row.ID;
        EXPECT_TRUE(ui::HasPicture(TaskIcon(row.ID))) << row.ID;
    }
}

TEST_F(TaskWindowTest, TheBonusChestPaysByItsRoll) {
    Play("progress 1_13\nhome\ntap tasks\nwait 0.5");
    // The chest asks for three claimed tasks, so the count is set directly instead of playing
    // them.
    Data().SetCompeltedDailyTaskCount(3);
    // Boosters are summed over all their ids, so the check does not depend on which one the chest
    // gives.
    const auto holdings = [] {
        int boosters = 0;
        for (const int id : Data().GetListItemBooster()) boosters += Data().GetItemQuantity(id);
        return std::array{Data().Ruby(), Data().UnlimitedEnergyDuration(), boosters};
    };
    // The rolls sit on the edges of the three bands: 40 still pays rubies (0), 41 and 80 pay
    // unlimited energy (1), and 81 pays boosters (2).
    for (const auto& [roll, paid] : {std::pair{40, 0}, {41, 1}, {80, 1}, {81, 2}}) {
        // Without this reset the chest would count as claimed after the first round.
        Data().SetHasClaimDailyBonus(false);
        const auto before = holdings();
        engine::Random().Force(roll);
        driver.Named("task_chest").front()->Get<engine::Button>()->onClick();
        // Exactly one holding may grow. With a roll of 41 the energy must rise while rubies and
        // boosters stay put. The comparison comes before the reward is claimed on screen, so the
        // click itself must have paid.
        for (int kind = 0; kind < 3; ++kind) EXPECT_EQ(holdings()[kind] > before[kind], kind == paid) << roll;
        Play("tap reward_claim\nwait 1");
    }
}

// Hours, minutes and seconds of what is left of the period, two digits each.
TEST_F(TaskWindowTest, TheCountdownReadsHoursMinutesAndSeconds) {
    Play("progress 1_13\nhome");
    // Of a period of 12 hours, 3726 seconds are left: 1 hour, 2 minutes and 6 seconds. The script
    // waits for 01:02:05, one second on, so the time taken to open the window does not matter, and
    // then expects 01:02:04 a second later.
    Data().SetDailyTaskTimeStamp(economy::UtcSeconds() - (12 * 3600 - 3726));
    Play("tap tasks\nuntil text 01:02:05\nwait 1\nexpect text 01:02:04");
}

TEST_F(TaskWindowTest, AchievementsPayTierByTierAndSortOpenThenFinishedThenLocked) {
    Play("progress 1_13\nhome\nset ruby 0\nfeed 11113 9999\nfeed 11103 100\nfeed 11102 50\nfeed 11106 3");
    Window().OnOpenAchievement();
    // Three of the four fed rows lead the list. The fourth, 11106, is locked and stays at the end
    // with 11108, whatever it was fed.
    EXPECT_THAT(RowsOf("general_achievements"), testing::ElementsAre(11113, 11102, 11103, 11101, 11104, 11105, 11107,
                                                                     11109, 11110, 11111, 11112, 11106, 11108));

    // The single feed of 9999 covers three tiers, so three claims in a row go through and pay 17
    // rubies together.
    Play("repeat 3 tap achievement_claim_11113\nwait 1\nexpect ruby 17\nexpect event achievement_claim 11113");
    // Of the 13 rows, index 10 is the last one before the two locked rows at 11 and 12: a finished
    // row drops behind the open ones but stays ahead of the locked.
    EXPECT_EQ(RowsOf("general_achievements").at(10), 11113);
    Play("scroll achievement_11106\nexpect not visible achievement_claim_11113\nexpect label Completed");
    Play("tap achievement_locked_11106\nuntil text Unlocks at level 8 of");
}

TEST_F(TaskWindowTest, GoReachesEveryDestination) {
    // The truck's first visit shows its lessons, which only their own taps end.
    Play("progress 2_5\nhome\ntap ice_cream\ntap ice_cream_claim_tutorial\ntap ice_cream_upgrade_tutorial\nhome");
    const std::pair<int, const char*> destinations[] = {{1, "level_list"},         {18, "level_list"},
                                                        {19, "shop_panel"},        {20, "video_track_panel"},
                                                        {21, "ice_cream_upgrade"}, {22, "upgrade_16000"}};
    for (const auto& [type, name] : destinations) {
        // The window is opened anew in each round, so that its closing on the way to the
        // destination can be checked.
        Play("tap tasks\nwait 0.5");
        Window().NavigationGo(type);
        Play(fmt::format("wait 0.5\nuntil visible {}\nexpect not visible task_panel", name));
        // Types 1 and 18 both open the level list, but of chapters 1 and 2. The later types lead
        // to panels, so no chapter is checked for them.
        if (type <= 18) {
            EXPECT_EQ(Data().currentChapter, type == 1 ? 1 : 2);
        }
        Play("home");
    }
}

TEST_F(TaskWindowTest, GoToAnotherZoneOpensTheRestaurantAndCreditsNoSecondStar) {
    Play("progress 5_2\nhome\nlevel 5_3\ninclude win_open_level\nuntil stars.5_3 1\nhome");
    // Chapter 2 lies in zone 0 and chapter 5 in zone 1, so the trip goes through the Loading scene
    // and the level list opens in the menu that comes after it.
    Window().NavigationGo(2);
    Play("until scene Loading\nuntil scene MainMenu\nuntil visible level_list");
    // The level was won just before the trip. Loading the menu again must leave it at one star.
    Play("expect pref zone_index 0\nexpect stars.5_3 1");
    EXPECT_EQ(Data().currentChapter, 2);

    Play("restart\nhome");
    // Type 18 follows the player's progress: chapter 2 in the test above, chapter 5 here. This
    // trip also changes zone, in the other direction.
    Window().NavigationGo(18);
    Play("until scene Loading\nuntil scene MainMenu\nuntil visible level_list\nexpect pref zone_index 1");
    EXPECT_EQ(Data().currentChapter, 5);
}

TEST_F(TaskWindowTest, ToastsSurviveAClaimAndSkipReplacedTasks) {
    Play("progress 1_13\nhome\ntask 1 33301\ntask 2 33307\ntask 3 33310\nfeed 33310 1\nfeed 33301 80\nfeed 33307 1");
    // The task 33310 has been fed but loses its slot before its toast is shown, so that toast has
    // to be skipped.
    Play("task 3 33309");
    engine::Find<core::HomeScreen>()->SetShowUI();
    Play("until label Order Up!\ntap tasks\ntap task_claim_1\ntap close\nwait 6\nexpect not visible task_toast");
    // An empty store shows that the replaced task's progress was dropped too, not left waiting for
    // a toast.
    EXPECT_TRUE(Data().GetTempDailyTaskProgress().empty());

    Window().ShowTut(*driver.Named("tasks").front()->Parent());
    Play("tap task_hint\nuntil visible daily_page\nback\nwait 1\nexpect not visible task_hint");
}

// Each row of a group can be finished by play: the ice-cream task counts the ice creams that customers are given. The
// pudding counts for no task, and both count for their achievements.
TEST_F(TaskWindowTest, GivingIceCreamCountsForItsTaskAndPuddingForNone) {
    Play("progress 1_13\nhome\ntask 2 33305");
    const auto progressOf = [](int id) {
        for (const auto& task : Data().GetDailyTaskrogressDatas())
            if (task->ID == id) return task->Progress;
        // A task that is not on the list gives -1, which cannot be mistaken for one without
        // progress.
        return -1;
    };
    for (const int item : {core::ItemType::Pudding, core::ItemType::IceCream}) {
        Data().AddItem(item, 2);
        Data().UseItem(item, 2);
    }
    EXPECT_EQ(progressOf(core::DailyTaskId::UseIceCream), 2);
    // Slot 2 of the task command is index 1 here.
    EXPECT_TRUE(Data().GetDailyTaskrogressDatas()[1]->CanShowDailyTask());
    for (const auto& task : Data().GetDailyTaskrogressDatas()) {
        if (task->ID != core::DailyTaskId::UseIceCream) {
            EXPECT_EQ(task->Progress, 0) << task->ID;
        }
    }
    for (const auto& record : Data().GetAchievementByType(core::TypeAchievement::General)) {
        if (record->ID == core::AchievementId::UseIceCream || record->ID == core::AchievementId::UsePudding) {
            EXPECT_EQ(record->Progress, 2) << record->ID;
        }
    }
}

// The chest's hint stays through a claim until the tab is shown again; a replacement without rubies does nothing.
TEST_F(TaskWindowTest, TheChestsHintLastsUntilTheTabShowsAgainAndNoRubyReplacesNothing) {
    Play("progress 1_13\nhome\ntask 1 33301\ntask 2 33307\nfeed 33301 80\nset ruby 0\ntap tasks\nwait 0.5");
    // The chest is tapped with no task claimed, which brings up its hint. With 0 rubies the swap
    // must leave the second task in place, without an error sound.
    Play("tap task_chest\nexpect text Claim 3 tasks\ntap task_swap_2\nwait 0.5\nexpect not sound error");
    Play("expect label Kitchen Refit\ntap task_claim_1\nwait 1\nexpect text Claim 3 tasks");
    Play("tap close\nuntil tappable tasks\ntap tasks\nwait 0.5\nexpect not text Claim 3 tasks");
}

class OlderAchievementsTest : public support::GameTest {
protected:
    static AchivementController& Tracker() { return AchivementController::Instance(); }
};

TEST_F(OlderAchievementsTest, CountsFoodsStreaksAndWholeRestaurants) {
    Play("progress 2_3");
    Tracker().OnServeFood(1120);
    EXPECT_EQ(Tracker().GetAchivementCount(), 0);
    Tracker().OnServeFood(1130);
    Tracker().OnWinUseItems({110000, 110000, 130000});
    Tracker().OnDoCombo(4);
    Tracker().AddAchivementProgress(Achivement_2, 4);
    // Adding 0 leaves Achivement_1 at 1 but clears Achivement_2, which reads 0 below in spite of
    // the 4 added just before.
    for (const AchivementID id : {Achivement_1, Achivement_2}) Tracker().AddAchivementProgress(id, 0);
    // With the save at 2_3, restaurant 1 is finished, 2 is under way and 5 is not reached.
    // Checking restaurant 1 twice must not push a value above 1.
    for (const int restaurant : {1, 1, 2, 5}) Tracker().CheckAchivementWinAllChapter(restaurant);

    for (const AchivementID id : {Achivement_1, Achivement_26, Achivement_13, Achivement_18, Achivement_23})
        EXPECT_EQ(Tracker().GetCurrentAchivementValue(id), 1) << NameOf(id);
    for (const AchivementID id : {Achivement_2, Achivement_24})
        EXPECT_EQ(Tracker().GetCurrentAchivementValue(id), 0) << NameOf(id);
}

TEST_F(OlderAchievementsTest, ADefinitionWithoutTargetsFallsBackOnTheBuiltInList) {
    driver.AllowError("achivement");
    SetRemote("achivement_datas", R"({"Achivement":[{"id":"Achivement_1","Target":[],"Reward":[]}]})");
    Tracker().LoadDefaultAchievement();
    // The remote list has a single entry, so 26 can only come from the built-in one.
    EXPECT_EQ(Tracker().GetDefaultAchievement().ListAchivementData.size(), 26u);
}

TEST_F(TaskWindowTest, TheOlderListPaysThreeTiersAndThenMovesTheRowLast) {
    Play("progress 1_13\nhome\nset ruby 0\nshow_medals 10000");
    EXPECT_TRUE(AchivementController::Instance().CheckAchivementNotification());
    Play("repeat 3 tap medal_claim_14\nexpect ruby 17");
    // Three claims use up what row 14 had to pay, and no other row may keep the notification
    // alive.
    EXPECT_FALSE(AchivementController::Instance().CheckAchivementNotification());
    EXPECT_EQ(driver.Named("medal_list").front()->Get<engine::ScrollView>()->Content().Children().back()->name, "14");
    Play("scroll 14\nexpect label Completed\nexpect not visible medal_claim_14");
}

}  // namespace
}  // namespace guidance
