/*
 * Checks the reward names, the countdown texts, the Super Chef ranking and the dice boards. The
 * first two call plain functions on fixed input. The ranking and dice tests drive live game state,
 * much of it held in preferences and static values, so each sets the points, clock, position or
 * saved rewards before the call that reads them. Several ranking tests restart the game in
 * between, to tell what was stored from what was only in memory.
 */
#include "core/data/data_controller.h"
#include "core/item_type.h"
#include "events/common/event_clock.h"
#include "events/dice/dice_event_map.h"
#include "events/reward_names.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/item_super_chef_controller.h"
#include "platform/files.h"
#include "support/game_test.h"

namespace events {
namespace {

using core::Data;
using platform::Prefs;

// One name can mean different rewards in different tables: "Customer New" gives 310000 in one and
// 320000 in another.
TEST(RewardNames, DifferByFeature) {
    EXPECT_EQ(SUPER_CHEF_NAMES.SetReward("Customer New"), 310000);
    EXPECT_EQ(CHRISTMAS_NIGHT_NAMES.SetReward("Customer New"), 320000);
    EXPECT_EQ(COLLECT_HEART_NAMES.SetReward("Avatar CN"), 8);
    // The names here include "Avatar CN", which the heart table knows as 8; in this table it must
    // give 0.
    for (const char* name : {"Avatar CN", "Coin", "Limitless Energy", "caramen"})
        EXPECT_EQ(EVENT_PASS_NAMES.SetReward(name), 0) << name;
}

// 93'784 s is 1 day, 2 h, 3 min and 4 s, so one value shows where each format stops: two units end
// at 02h, three at 03m, and Digital folds the day into 26 hours. Time below zero reads as 00:00.
// The leading space is part of the text, and ThreeUnits is the one format here without it.
TEST(Countdown, ChoosesItsUnitsByTheTimeLeft) {
    const struct {
        std::string (*format)(double);
        double seconds;
        const char* text;
    } cases[]{
        {countdown::TwoUnits, 93'784, " 01d 02h"},
        {countdown::TwoUnitsTight, 3'599, " 59m59s"},
        {countdown::Hours, 88'200, " 24h 30m"},
        {countdown::HoursInFull, 3'661, " 01h 01m 01s"},
        {countdown::ThreeUnits, 59, "00h00m59s"},
        {countdown::UpToThreeUnits, 93'784, " 01d02h03m"},
        {countdown::Digital, 93'784, " 26:03:04"},
        {countdown::Digital, -5, " 00:00"},
        {countdown::TwoUnits, 3'661, " 01h 01m"},
        {countdown::UpToThreeUnits, 3'599, " 59m59s"},
        {countdown::WithColons, 86'400, " 01d:00h:00m:00s"},
        {countdown::WithColons, 3'661, " 01h:01m:01s"},
        {countdown::WithColons, 3'599, " 59m:59s"},
        {countdown::ThreeUnits, 86'400, "01d00h00m"},
    };
    for (const auto& [format, seconds, text] : cases) EXPECT_EQ(format(seconds), text);
}

class RankingTest : public support::GameTest {
protected:
    static DataSuperChefListName& Ranking() { return DataSuperChefListName::Instance(); }
    static int LeaderPoints() { return Ranking().Rows().front().point; }
};

TEST_F(RankingTest, RivalsScoreOnceForEachNewDayAndThePlayerNever) {
    Ranking().CheckUpdateRank();
    // Ranks count from zero, so 50 is the 51st place, the first one without a chest.
    EXPECT_GE(Ranking().Rank(), 50) << "someone who has not played would be offered a reward";
    const int before = LeaderPoints();
    Play("clock +86400");
    Ranking().CheckUpdateRank();
    const int grown = LeaderPoints();
    EXPECT_GE(grown, before + 300);

    // The restart falls on the same game day, so this check may add nothing. If the day of the
    // last scoring were not stored, the rivals would score again at each start.
    driver.Restart();
    Enter();
    Ranking().CheckUpdateRank();
    EXPECT_EQ(LeaderPoints(), grown);
    EXPECT_EQ(Prefs().GetInt("PointUser"), 0);
}

TEST_F(RankingTest, RemembersWhereAClimbBeganUntilItIsShown) {
    Play("points 60");
    Ranking().CheckUpdateRank();
    EXPECT_TRUE(Ranking().isUpdateRank);
    // The list has 101 rows, the player's among them, so 100 is the last place, where a player
    // without points begins.
    EXPECT_EQ(Ranking().PreviousRank(), 100);
    EXPECT_LT(Ranking().Rank(), 50);

    // Showing the climb is what clears the flag; CheckUpdateRank above only raises it.
    Ranking().UpdateRank();
    EXPECT_FALSE(Ranking().isUpdateRank);
}

TEST_F(RankingTest, ADamagedListCostsThePlayerNoPoints) {
    driver.AllowError("SuperCheftData.json");
    Play("points 60");
    // The first text does not parse at all. The second is valid JSON but holds a single row with
    // nothing but a name. Both must end in a full list of 101 rows, with the player's 60 points
    // still in the preferences.
    for (const char* text : {"{", R"({"superChefNameData":[{"nameUserFake":"Rival"}]})"}) {
        platform::GetFiles().Write(DataSuperChefListName::LIST_FILE, text);
        Ranking().LoadGameDataSuperChef();
        Ranking().CheckUpdateRank();
        EXPECT_EQ(Ranking().Rows().size(), 101u);
        EXPECT_EQ(Prefs().GetInt("PointUser"), 60);
    }
}

// 2147483647 is the largest 32-bit signed integer, so adding even one to it on the way to the file
// or back would overflow. The list is read again after a restart, and the player must still lead
// it at rank 0.
TEST_F(RankingTest, APlayerWithTheMostPointsThereAreKeepsTheList) {
    Play("points 2147483647");
    Ranking().UpdateRank();
    driver.Restart();
    Enter();
    Ranking().LoadGameDataSuperChef();
    EXPECT_EQ(Ranking().Rank(), 0);
    EXPECT_FALSE(driver.HasLogged("Cannot read"));
}

TEST_F(RankingTest, ARowShowsItsPlaceFromOneAChestUpToFiftiethPlaceAndElevenLettersOfAName) {
    auto& row = engine::CreateObject("rank_row").Add<ItemSuperChefController>();
    const auto texts = [&row] {
        std::vector<std::string> shown;
        for (const engine::Text* text : row.GetObject().GetAllInChildren<engine::Text>()) shown.push_back(text->Get());
        return shown;
    };
    const auto chest = [&row] { return row.GetObject().FindChild("rank_chest")->IsActive(); };
    // Rank 48 is shown as 49, and the name is cut after its eleventh letter.
    row.InitItem("Marmaladesmith", 48, 40, 7);
    EXPECT_THAT(texts(), testing::IsSupersetOf({"49", "Marmaladesm", "7"}));
    EXPECT_TRUE(chest());
    // The same row is filled a second time, so the chest shown for rank 48 has to be switched off
    // again, not just left unset.
    row.InitItem("Kai", 50, 1, 0);
    EXPECT_FALSE(chest());

    // Ids 1 to 3 are their own sprite and the tens map to their first digit, as 40 to 4. Ids that
    // fit neither, such as 4 and 0, fall back to sprite 1.
    const std::pair<int, int> avatars[] = {{1, 1}, {3, 3}, {40, 4}, {50, 5}, {70, 7}, {4, 1}, {0, 1}};
    for (const auto& [id, sprite] : avatars) EXPECT_EQ(ItemSuperChefController::GetAvatarSprite(id), sprite) << id;
    // Ranks 0 to 4 each have their own tier, 5 to 49 share tier 5, and from 50 on it is tier 6.
    const std::pair<int, int> tiers[] = {{0, 0}, {3, 3}, {4, 4}, {5, 5}, {20, 5}, {49, 5}, {50, 6}, {75, 6}};
    for (const auto& [rank, tier] : tiers) EXPECT_EQ(TierOf(rank), tier) << rank;
}

/// On the first board a ladder leads from cell 2 to 12, a snake from 10 to 4, and 34 is the last.
class DiceBoardTest : public support::GameTest {
protected:
    // The rewards must be in the preferences before Choose runs, since it takes a saved board as
    // it finds it. An empty string gives a board without rewards.
    static DiceEventMap BoardWith(const std::string& rewards) {
        Prefs().SetString("DiceEventMap1SavedData", R"({"datas":[)" + rewards + "]}");
        return DiceEventMap::Choose(DiceBoards::Load());
    }
};

TEST_F(DiceBoardTest, EveryBoardGetsItsRewardsOnFreeCellsAndKeepsThem) {
    const DiceBoards boards = DiceBoards::Load();
    for (const DiceBoard& expected : boards.diceEventMaps) {
        // Each pass relies on the one before: the roll at its end completes the board, and that
        // makes Choose move on to the next.
        DiceEventMap map = DiceEventMap::Choose(boards);
        ASSERT_EQ(map.Board().mapId, expected.mapId);
        std::vector<int> free = expected.FreeCells();
        std::map<int, int> boosters;
        int coinCells = 0, dice = 0;
        for (const auto& reward : map.Rewards()) {
            // Erasing the cell gives 0 both for a cell that was never free and for one that an
            // earlier reward has taken, so this catches overlaps too.
            EXPECT_EQ(std::erase(free, reward.id), 1u);
            coinCells += reward.coinAmount >= 30 && reward.coinAmount <= 50;
            dice += reward.diceAmount;
            if (reward.boosterId != 0) ++boosters[reward.boosterId];
        }
        EXPECT_EQ(coinCells, 6);
        EXPECT_THAT(dice, testing::AnyOf(3, 4));
        EXPECT_LE(boosters.size(), 3u);
        // The sum of dice can serve as a count of cells only if each such cell holds one die. With
        // 3 dice the board has 6 + 3 + 8 = 17 rewards.
        EXPECT_EQ(std::ssize(map.Rewards()), coinCells + dice + 8);
        EXPECT_EQ(engine::json::Write(DiceEventMap::Choose(boards).Rewards()), engine::json::Write(map.Rewards()));

        // The board is completed by a roll that starts on the last cell. Landing there, as from 33
        // with a 1, does not complete it.
        dice::CurrentPosition.Set(34);
        EXPECT_TRUE(map.Roll(1, Die::Normal).completesBoard);
    }
}

TEST_F(DiceBoardTest, LaddersCarryEveryDieAndSnakesOnlyTheNormalOne) {
    // The face is added first, then the cell's ladder or snake applies: 0 + 2 = 2 climbs to 12,
    // and 7 + 3 = 10 slides to 4, unless the die was bought.
    const struct {
        int from, face;
        Die die;
        int to;
    } cases[]{{0, 2, Die::Normal, 12},
              {0, 2, Die::Bought, 12},
              {7, 3, Die::Normal, 4},
              {7, 3, Die::Bought, 10},
              {33, 1, Die::Normal, 34}};
    DiceEventMap map = BoardWith("");
    for (const auto& [from, face, die, to] : cases) {
        dice::CurrentPosition.Set(from);
        EXPECT_FALSE(map.Roll(face, die).completesBoard);
        EXPECT_EQ(map.Position(), to) << from << " + " << face;
    }
}

TEST_F(DiceBoardTest, ACellPaysOnceAndTheLastCellIsInThePayout) {
    DiceEventMap map = BoardWith(R"({"id":4,"diceAmount":1}, {"id":5,"boosterId":110000,"boosterAmount":1},
                                    {"id":34,"boosterId":110000,"boosterAmount":1}, {"id":99,"isCollected":true,"coinAmount":7})");
    dice::NumberDice.Set(0);
    map.Roll(4, Die::Normal);
    map.Roll(6, Die::Normal);  // down the snake, onto the same cell
    EXPECT_EQ(dice::NumberDice.Get(), 1);

    // The entry for cell 99 is already marked as collected, so its 7 coins must not show up in the
    // gold.
    const int gold = Data().Gold();
    map.Roll(1, Die::Normal);
    dice::CurrentPosition.Set(30);
    // 30 + 6 would pass 34, yet the last cell's booster is still paid. With the one from cell 5
    // that makes two.
    map.Roll(6, Die::Normal);
    EXPECT_EQ(Data().GetItemQuantity(core::ItemType::Double_Coin), 2);
    EXPECT_EQ(Data().Gold(), gold);
}

}  // namespace
}  // namespace events
