/*
 * Checks the player's saved balances and what a change to them sets off: announcements, saves,
 * limits, the day's rank, unlimited boosters, daily tasks and achievements. The cases change the
 * save through Data() and read it back directly or through scripted expectations. Two helpers put
 * a daily task in its slot or look up an achievement's progress by id. Cases about periods and
 * dates move the calendar clock, because game frames alone do not decide when those end.
 */
#include <random>

#include "core/message_manager.h"
#include "core/pref_keys.h"
#include "core_test.h"

namespace core {
namespace {

using platform::Prefs;

class Wallet : public CoreTest {
protected:
    /// Makes that daily task one of the current four.
    static TaskProgressPtr Assign(int id) {
        GameData& save = Data().GetGameData();
        // Slots cover ids in runs of four from ServeDishes: an offset of 3 gives slot 0 and an
        // offset of 5 gives 5 / 4 = 1. The returned pointer is the one stored in the slot, so it
        // shows later progress.
        return save.dataDailyTask.listCurrentTask[(id - DailyTaskId::ServeDishes) / 4] =
                   FindTask(save.taskProgressData, id);
    }

    // The id must have a record, since the result is dereferenced at once. The value is a copy, so
    // call again after a change.
    static int Achieved(int id) { return FindTask(Data().GetGameData().achievementProgressDatas, id)->Progress; }
};

TEST_F(Wallet, GoldChangeIsAnnouncedBeforeItIsStored) {
    struct Listener : IMessageHandle {
        void Handle(const Message& message) override { heard = {message.Int(0), Data().Gold()}; }
        std::vector<int> heard;
    } listener;
    Data().SetGold(100);
    MessageManager::Instance().AddSubcriber(CookingMessageType::OnCoinChange, listener);
    engine::Entity owner;
    Data().onDataChange.Connect(owner, [&] { listener.heard.push_back(Data().Gold()); });
    // The bus message carries the difference, 40 - 100 = -60, while Gold() still reads 100;
    // onDataChange follows once 40 is in place.
    Data().SetGold(40);
    EXPECT_THAT(listener.heard, testing::ElementsAre(-60, 100, 40));
}

TEST_F(Wallet, EnergyClockRestartsOnlyAtTheCap) {
    // The clock restarts when energy leaves or reaches the cap: from 5 to 4 under a cap of 5, or
    // from 3 to 7, which is stored as 5. The same 5 to 4 under a cap of 8 leaves it running.
    const struct {
        int cap, from, to, stored;
        bool restarts;
    } cases[] = {
        {5, 5, 4, 4, true}, {5, 4, 3, 3, false}, {5, 3, 7, 5, true}, {5, 2, -1, 0, false}, {8, 5, 4, 4, false}};
    for (const auto& each : cases) {
        Prefs().SetInt(pref::MAX_ENERGY, each.cap);
        Data().GetGameData().energy = each.from;
        // 1 serves as a marker: a stamp that still reads 1 afterwards was not restarted.
        Data().SetEnergyTimeStamp(1);
        EXPECT_TRUE(Saves([&] { Data().SetEnergy(each.to); }));
        EXPECT_EQ(Data().Energy(), each.stored);
        EXPECT_EQ(Data().EnergyTimeStamp() != 1, each.restarts) << each.from << " to " << each.to;
    }
}

TEST_F(Wallet, RankFollowsTheDaysPurchasesAndFallsWithManyVideos) {
    // The day's sum runs 5, 9.99, 10.01, so rank 3 begins between the last two.
    for (const auto& [purchase, rank] : {std::pair{5.f, 2}, {4.99f, 2}, {0.02f, 3}}) {
        Data().AddIapDaily(purchase);
        EXPECT_EQ(Data().Rank(), rank) << purchase;
    }
    Prefs().SetInt(pref::TOTAL_WATCHED_ADS, 21);
    // Adding 0 leaves the sum alone but has the rank worked out again; the 21 videos bring it from
    // 3 to 2, and their counter goes back to 0.
    Data().AddIapDaily(0);
    Play("expect rank 2\nexpect pref total_watched_ads 0");
}

TEST_F(Wallet, PiggyBankAndItemsStayInBounds) {
    Data().SetPbLevel(9);
    EXPECT_EQ(Data().CurrentPbStorage(), 4000);
    Data().SetPbLevel(2);
    Data().SetPbRuby(500);
    EXPECT_EQ(Data().PbRuby(), 200);
    EXPECT_TRUE(Data().IsFullPB());

    Data().AddItem(ItemType::Pudding, 2);
    // Using 3 of 2 puddings must end at 0 rather than -1.
    Data().UseItem(ItemType::Pudding, 3);
    Data().SetRuby(150);
    Data().RemoveRuby();
    Data().AddCustomerSkin(RewardId::SpringSkin);
    Data().AddCustomerSkin(RewardId::SpringSkin);
    Play("expect item.101000 0\nexpect ruby 0\nexpect customerCollection [330000]");
}

TEST_F(Wallet, UnlimitedBoosterIsFreeAndCountsDownAcrossARestart) {
    Play("progress 2_3\nset item.100000 2");
    Data().AddUnlimitedAntiOvercook(1);
    // During the unlimited minute a use still counts towards the achievement but takes nothing
    // from the 2 in stock.
    Data().UseItem(ItemType::Anti_OverCook, 1);
    EXPECT_EQ(Achieved(AchievementId::UseAntiOvercook), 1);
    Play("expect item.100000 2\nrestart\nclock +20");
    Enter();
    driver.Wait(10);
    // Time away counts too: 60 s less 20 s on the clock and 10 s of play leaves about 30. The 32 s
    // that follow end the period, so the next use takes an item.
    EXPECT_NEAR(Data().GetGameData().unlimitedAntiOvercookTime, 30, 1);

    Play("clock +32");
    Data().UseItem(ItemType::Anti_OverCook, 1);
    Play("expect item.100000 1");
}

// A frame is timed from its start, but the calendar clock is read some way into it, after the input and the updates,
// and not always as far in: on a display a little slower than 60 Hz, a second of frames can read a hair under a
// second on the calendar.
TEST_F(Wallet, UnlimitedBoosterRunsOutOnTimeWhenTheClockIsReadUnevenlyWithinFrames) {
    constexpr double FRAME = 1 / 59.94;
    std::minstd_rand random(1);
    std::uniform_real_distribution<double> readLate(0, 0.002);
    double late = 0;
    const auto play = [&](double seconds) {
        for (int frame = 0; frame < int(seconds / FRAME); ++frame) {
            const double next = readLate(random);
            // The exchange returns the previous lateness while storing the new one, so delays
            // cancel instead of adding up: going from 1.5 ms late to 0.5 ms late moves the clock
            // by a frame less 1 ms.
            driver.clock.Advance(FRAME + next - std::exchange(late, next));
            driver.Game().Step(FRAME);
        }
    };
    Data().AddUnlimitedAntiOvercook(1);
    play(58);
    EXPECT_TRUE(Data().IsUnlimitedAntiOverCook());
    play(4);
    EXPECT_FALSE(Data().IsUnlimitedAntiOverCook()) << Data().UnlimitedSecondsLeft(ItemType::Anti_OverCook);
}

TEST_F(Wallet, ExpiredPeriodDoesNotSwallowANewGrant) {
    Data().AddUnlimitedEnergy(10);
    Data().AddUnlimitedInstantCook(10);
    Play("clock +86400");
    EXPECT_FALSE(Data().IsUnlimitedEnergy());
    Data().AddUnlimitedEnergy(5);
    // Instant cook is granted straight over its expired period, without a query in between as for
    // energy, and must still get the full 5 x 60 = 300 s.
    Data().AddUnlimitedInstantCook(5);
    EXPECT_TRUE(Data().IsUnlimitedEnergy());
    EXPECT_EQ(Data().UnlimitedSecondsLeft(ItemType::Instant_Cook), 300);
}

TEST_F(Wallet, DailyTasksCountFromTheirGateAndStopAtTheirTarget) {
    const TaskProgressPtr task = Assign(DailyTaskId::EarnGold);
    Play("progress 1_11");
    Data().AddGold(100);
    EXPECT_EQ(task->Progress, 0);

    Play("progress 1_12");
    EXPECT_TRUE(Saves([] { Data().AddGold(30); }));
    // Spending leaves the task at 0, not below it, while the temporary list checked at the end
    // still shows the 30.
    Data().AddGold(-100);
    EXPECT_EQ(task->Progress, 0);
    EXPECT_FALSE(Saves([] { Data().AddGold(1'000'000); }));
    EXPECT_EQ(task->Progress, task->tiers[0]);
    EXPECT_TRUE(task->CanShowDailyTask());
    ASSERT_EQ(Data().GetTempDailyTaskProgress().size(), 1u);
    EXPECT_EQ(Data().GetTempDailyTaskProgress()[0]->Progress, 30);
}

TEST_F(Wallet, ItemsUpgradesAndStarsFeedTheirTasks) {
    Play("progress 1_13");
    const TaskProgressPtr boosters = Assign(DailyTaskId::UseBoosters), keys = Assign(DailyTaskId::EarnKeys);
    for (int item : {ItemType::Double_Coin, ItemType::Pudding, ItemType::Second_Chance, ItemType::AutoServe}) {
        Data().UseItem(item, 1);
    }
    EXPECT_EQ(boosters->Progress, 1);
    EXPECT_EQ(Achieved(AchievementId::UsePudding), 1);
    Data().UseItem(ItemType::Instant_Cook, 1);
    EXPECT_EQ(Achieved(AchievementId::UseInstantCook), 0) << "its restaurant is not open yet";

    const TaskProgressPtr upgrades = Assign(DailyTaskId::BuyUpgrades);
    Data().DataUpgrade().UpgradeItem(1500, true);
    Data().DataUpgrade().UpgradeItem(1500, false);
    EXPECT_EQ(upgrades->Progress, 1);
    Data().SetLevelState(1, 14, 1);
    Data().SetLevelState(1, 14, 2);
    EXPECT_EQ(keys->Progress, 1);
}

TEST_F(Wallet, ReplacedTaskComesFreshFromItsOwnGroup) {
    for (int round = 0; round < 30; ++round) {
        // This copy of the pointer keeps the old record readable after its slot is given a new
        // one.
        const TaskProgressPtr old = Data().GetDailyTaskrogressDatas()[2];
        // Progress and a claim on the old record would show in the sum below if they were carried
        // over.
        old->Progress = 1;
        old->ClaimReward();
        Data().ResetDailyTaskByCaseID(2, old->ID);
        const auto& task = *Data().GetDailyTaskrogressDatas()[2];
        EXPECT_THAT(task.ID, testing::AllOf(testing::Ne(old->ID), testing::Ge(33309), testing::Le(33312)));
        EXPECT_EQ(task.Progress + task.curentLevel + task.IsClaimed(0), 0);
    }
}

TEST_F(Wallet, AchievementClimbsItsTiersAndCountsEachDayOnce) {
    // Now, a minute later and a day after that: three calls that fall on two dates.
    for (const char* step : {"clock +0", "clock +60", "clock +86400"}) {
        Play(step);
        Data().TrackDailyPlay();
    }
    EXPECT_EQ(Achieved(AchievementId::DaysPlayed), 2);

    auto& record = *FindTask(Data().GetGameData().achievementProgressDatas, AchievementId::Hearts);
    // The largest int is cut to the last tier's target, so the record can climb its three tiers by
    // claims alone.
    record.SetProgress(std::numeric_limits<int>::max());
    EXPECT_EQ(record.Progress, record.tiers[2]);
    for (int tier = 0; tier < 3; ++tier) {
        EXPECT_TRUE(record.CanShowAchievement());
        // Asking changes the answer: the first call for a tier says yes and the next says no,
        // until ClaimReward moves on to the next tier.
        EXPECT_FALSE(record.CanShowAchievement());
        record.ClaimReward();
    }
    EXPECT_FALSE(record.CanShowNotiAchivie());
}

}  // namespace
}  // namespace core
