/*
 * Checks how quests count messages, how their progress is stored, when a set of three is drawn
 * again and how the window swaps one quest for another. Single quests are built from definitions
 * and fed messages by hand; whole sets go through the controller, which fills its list some time
 * after InitiateQuest. Progress lives in one file per quest and the time of the draw in the
 * preferences, so most tests restart the game to see what the two give back together.
 */
#include "engine/assets.h"
#include "guidance/quests/quest_controller.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/game_test.h"

namespace guidance {
namespace {

using core::CookingMessageType;
using platform::GetFiles;

// Looks the controller up at each call, so that no test holds a reference to it across a restart.
QuestController& Quests() {
    return QuestController::Instance();
}

// The ids come in row order, so comparing two lists also shows that no quest has changed its row.
std::vector<int> ActiveIds() {
    std::vector<int> ids;
    for (const Quest* quest : Quests().ActiveQuests()) ids.push_back(quest->State().id);
    return ids;
}

class QuestTest : public support::GameTest {
protected:
    // InitiateQuest returns before the quests are there, so anything that reads the list has to
    // wait for it.
    void StartUp() {
        Quests().InitiateQuest();
        driver.WaitUntil([] { return !Quests().ActiveQuests().empty(); }, "the quests");
    }

    void RunAgain() {
        driver.Restart();
        Enter();
        StartUp();
    }

    // The size is asserted first because the loop indexes three rows.
    static void ExpectOnePerTier() {
        ASSERT_EQ(Quests().ActiveQuests().size(), 3u);
        for (int row = 0; row < 3; ++row) EXPECT_EQ(Quests().ActiveQuests()[row]->State().tier, row + 1);
    }
};

TEST_F(QuestTest, EachKindCountsWhatItShould) {
    using enum LevelQuestType;
    struct Case {
        QuestDefinition definition;
        std::vector<core::Message::Value> counted, ignored;
        int count = 1;
    };
    // In a level message the first value is the stars, and the next three tell of burning,
    // throwing and unserved customers. A counted message has 0 in the place its quest watches and
    // 1 in the other two, and the ignored one is the reverse, so a quest that reads the wrong
    // place fails. ReplayThreeStars looks at the stars alone. A plain upgrade quest adds up the
    // second value, 135 here, while one with isLevelQuest counts 1 for reaching level 3.
    const Case cases[] = {
        {{.kind = "CoinQuest"}, {25}, {-10}, 25},
        {{.kind = "ItemQuest", .itemType = 110000}, {110000}, {100000}},
        {{.kind = "LevelQuest", .questType = NoBurning}, {0, 0, 1, 1}, {0, 1, 0, 0}},
        {{.kind = "LevelQuest", .questType = NoThrowing}, {0, 1, 0, 1}, {0, 0, 1, 0}},
        {{.kind = "LevelQuest", .questType = NobodyUnserved}, {0, 1, 1, 0}, {0, 0, 0, 1}},
        {{.kind = "LevelQuest", .questType = ReplayThreeStars}, {3, 1, 1, 1}, {2, 0, 0, 0}},
        {{.kind = "UpgradeQuest", .isLevelQuest = true}, {3, 500}, {2, 100}},
        {{.kind = "UpgradeQuest"}, {2, 135}, {2, 0}, 135},
    };
    // Each apart, so that one that counts the wrong message cannot make up for it with the other.
    for (const Case& each : cases) {
        const auto quest = Quest::Create(each.definition);
        quest->Handle({{}, each.counted});
        EXPECT_EQ(quest->State().count, each.count) << "case " << &each - cases << " counts";
        // The same quest gets both messages, so the count must stay where the first one left it.
        quest->Handle({{}, each.ignored});
        EXPECT_EQ(quest->State().count, each.count) << "case " << &each - cases << " ignores";
    }
}

TEST_F(QuestTest, WritesItsWholeRecordAndReadsBackOnlyItsProgress) {
    QuestDefinition definition{.assetName = "Use Two Items",
                               .kind = "ItemQuest",
                               .data = {.id = 9, .count = 1, .messageType = CookingMessageType::OnUseItem}};
    // Activating the quest is enough to write its file, whose name has underscores for the spaces.
    Quest::Create(definition)->Active();
    EXPECT_EQ(GetFiles().Read("GameEvent/Quests/Use_Two_Items.quest"),
              R"({"id":9,"tier":1,"coinReward":0,"rewardThreshold":0,"count":1,"tmpCount":0,"isClaimed":false,)"
              R"("isActivated":true,"nameKey":"","defaultName":"","descriptionKey":"","description":"",)"
              R"("messageType":13,"itemType":100000})");

    // This replaces the whole data, so the count of 1 seen below can only come from the file. The
    // file also holds a threshold of 0, which must lose to the 5 defined here. tmpCount follows
    // the loaded count, although the file has 0 for it.
    definition.data = {.rewardThreshold = 5};
    const auto retuned = Quest::Create(definition);
    ASSERT_TRUE(retuned->LoadFromJson(guidance::QuestFiles::BuiltIn(engine::GetAssets())));
    EXPECT_EQ(retuned->Progress(), "1/5");
    EXPECT_EQ(retuned->State().tmpCount, 1);
}

TEST_F(QuestTest, ASetOutlivesRestartsAndAQuitAtLoginUntilTwelveHoursHavePassed) {
    Play("progress 2_1");
    StartUp();
    ExpectOnePerTier();
    // One swapped and one claimed quest make the set differ from a fresh draw, so a silent redraw
    // would show.
    Quests().RenewQuest(1);
    Quests().ClaimQuest(0);
    const std::vector<int> ids = ActiveIds();

    driver.Restart();
    // The jumps add up: 43000 s is just under the twelve hours of 43200, and the second jump puts
    // the clock 47000 s before the draw. Neither may cost the player the set.
    for (const char* jump : {"clock +43000", "clock -90000"}) {
        Play(jump);
        RunAgain();
        EXPECT_EQ(ActiveIds(), ids);
        EXPECT_TRUE(Quests().ActiveQuests()[0]->State().isClaimed);
    }

    // 43000 - 90000 + 90400 = 43400 s, now past the twelve hours.
    Play("clock +90400");
    EXPECT_EQ(QuestController::SecondsLeft(), 0);
    RunAgain();
    EXPECT_TRUE(Quests().newQuestActived);
    EXPECT_FALSE(Quests().ActiveQuests()[0]->State().isClaimed);
}

TEST_F(QuestTest, ASetIsDrawnAgainOnlyOnceMoreThanTwelveHoursHavePassed) {
    Play("progress 2_1");
    StartUp();
    // The stamp is kept as a float, which holds whole multiples of 64 s exactly at today's dates.
    const double stamp = std::floor(platform::UtcNow().SecondsSince2000() / 64) * 64;
    // The limit itself does not draw yet. The fractions guard against rounding: 43199.9 must not
    // count as 43200, nor 43200.1 be cut down to it. A clock set back before the stamp draws
    // nothing.
    const struct {
        double sinceDraw;
        bool draws;
    } cases[]{{43199, false}, {43199.9, false}, {43200, false}, {43200.1, true}, {43201, true}, {-5000, false}};
    for (const auto& [sinceDraw, draws] : cases) {
        driver.Restart();
        Enter();
        // The stamp and the clock have to be set before InitiateQuest, which compares them at
        // once.
        platform::Prefs().SetFloat("quest_timestamp", float(stamp));
        driver.clock.SetUtc(engine::DateTime::FromSecondsSince2000(stamp + sinceDraw));
        Quests().InitiateQuest();
        EXPECT_EQ(Quests().newQuestActived, draws) << sinceDraw << " s after the draw";
        driver.WaitUntil([] { return !Quests().ActiveQuests().empty(); }, "the quests");
        // Only a draw may move the stamp; rewriting it at each start would put off the next set
        // for ever.
        EXPECT_EQ(platform::Prefs().GetFloat("quest_timestamp") != float(stamp), draws) << sinceDraw;
    }
}

TEST_F(QuestTest, ASetDrawnAnewBecauseThePreferencesWereLostSaysSo) {
    Play("progress 2_1");
    StartUp();
    driver.Restart();
    Enter();
    // An ordinary start must not report a loss, or the message below would prove nothing.
    EXPECT_FALSE(driver.HasLogged("drawn anew"));
    platform::Prefs().DeleteKey("quest_timestamp");  // as when both copies of the preferences are damaged
    RunAgain();
    EXPECT_TRUE(Quests().newQuestActived);
    EXPECT_TRUE(driver.HasLogged("The time of the last draw of the quests is lost; they are drawn anew"));
}

TEST_F(QuestTest, DamagedFilesAndAnInterruptedDrawStillGiveOneQuestPerTier) {
    Play("progress 2_1");
    Quests().InitiateQuest();
    // A few steps let the draw begin, and the kill then ends the game without waiting for the
    // quests.
    driver.Step(10);
    driver.Kill();
    Enter();
    StartUp();
    ExpectOnePerTier();

    // The first quest is authored as active, so losing its file would make it a fourth.
    if (ActiveIds().front() == 101) Quests().RenewQuest(0);
    const std::vector<int> ids = ActiveIds();
    driver.Restart();
    Enter();
    // The text breaks off in the middle of the record, as a write that was cut short would leave
    // it.
    GetFiles().Write("GameEvent/Quests/Wins_1.quest", "{\"count\":");
    StartUp();
    EXPECT_EQ(ActiveIds(), ids);
}

class QuestWindowTest : public support::AppTest {};

TEST_F(QuestWindowTest, ReplacesForVideosThenForFiveOfSixRubies) {
    Play("progress 2_2\nhome\nad quota quest_ads_2 1 0\nset ruby 6\ntap quests");
    const int first = ActiveIds()[1];
    // Closing the video early earns nothing, so the quest stays. The window counts its rows from
    // one, so row 2 is index 1.
    Play("tap quest_swap_ad_2\ntap ad_close\nwait 1");
    EXPECT_EQ(ActiveIds()[1], first);

    Play("tap quest_swap_ad_2\nwatch ad\nwait 1");
    const int second = ActiveIds()[1];
    EXPECT_NE(second, first);

    // The quota allowed a single video, so the next swap costs rubies: 6 - 5 = 1.
    Play("tap quest_swap_ruby_2\nexpect ruby 1");
    const int third = ActiveIds()[1];
    EXPECT_NE(third, second);

    // With exactly 5 rubies the tap must neither charge nor swap.
    Play("set ruby 5\ntap quest_swap_ruby_2\nwait 1\nexpect ruby 5\nexpect not tappable quest_swap_ruby_2");
    EXPECT_EQ(ActiveIds()[1], third);
}

TEST_F(QuestWindowTest, ChargesNothingWhenTheOnlyOtherQuestIsLocked) {
    // Nine rubies would cover the price and no video is on offer, so only the lack of a quest to
    // swap in can stop this.
    Play("fixture short_quests\nprogress 2_2\nhome\nad quota quest_ads_1 0 0\nset ruby 9\ntap quests");
    Play("tap quest_swap_ruby_1\nexpect ruby 9\nexpect label Easy");
}

}  // namespace
}  // namespace guidance
