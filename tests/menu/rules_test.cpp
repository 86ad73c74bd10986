/*
 * Checks the rules that decide what the menus show: which key segment, level look, home tab, zone
 * offer or scroll position follows from a player's progress. The MenuRules tests run on a game
 * fixture: short Play scripts or direct writes to the shared Data set up the progress, and the
 * test then calls the rule itself or looks up the object on screen. State carries over from one
 * step to the next within a test, so the order of the steps matters. The MenuFigures tests need no
 * fixture, since they compare plain functions with tables of numbers.
 */
#include "core/home_screen.h"
#include "core/zones.h"
#include "menu/home/level_result_collector.h"
#include "menu/home/top_bar_counters.h"
#include "menu/levels/key_panel_controller.h"
#include "menu/levels/level_range.h"
#include "menu/levels/level_select_helper.h"
#include "menu/levels/tutorial_scenes.h"
#include "menu/progress.h"
#include "menu/settings/links.h"
#include "menu/zones/zone_unlock_panel_controller.h"
#include "support/game_test.h"

namespace menu {
namespace {

using core::Data;
using testing::ElementsAre;
using MenuRules = support::GameTest;

TEST_F(MenuRules, AFullSegmentIsKeptForTheWinThatFilledIt) {
    // A lambda, so that every expectation works out the segment afresh from the progress of that
    // moment.
    const auto shown = [] { return ShownEnd(CurrentSegment(1)); };
    EXPECT_EQ(shown(), 2);

    Play("progress 1_2");
    EXPECT_EQ(shown(), 7);
    // With two levels passed the next segment, ending at 7, is due. Marking 1-2 as the level just
    // passed holds the view on the full one, ending at 2, until its win has been shown there.
    Levels().lastestPassedLevel = Levels().GetLevelData(1, 2);
    EXPECT_EQ(shown(), 2);
    Play("set stars.1_2 2");
    EXPECT_EQ(shown(), 7) << "a replay brings no key";

    // No segment follows the one that ends at 15, so the last full one stays.
    Play("progress 1_15");
    EXPECT_EQ(shown(), 15);
}

TEST_F(MenuRules, LevelsLookNextOnlyInTheFirstRound) {
    EXPECT_EQ(LookOf(1, 1), LevelLook::Next);
    EXPECT_EQ(LookOf(1, 2), LevelLook::Locked);
    Play("progress 1_4");
    EXPECT_THAT((std::array{LookOf(1, 4), LookOf(1, 5), LookOf(1, 6)}),
                ElementsAre(LevelLook::Passed, LevelLook::Next, LevelLook::Locked));
    Play("progress 1_15");
    // With all fifteen levels passed none is Next any more, though each could still be played for
    // further stars.
    for (int level = 1; level <= 15; ++level) EXPECT_EQ(LookOf(1, level), LevelLook::Passed) << level;
}

TEST_F(MenuRules, RepeatedLossesLeadToAnUpgradeThatCostsLessThanTheBudget) {
    Play("progress 1_4");
    Data().currentChapter = 1;
    int cheapest = core::MachineData::TOP_PRICE;
    for (const auto& machine : Data().GetRestaurantById(1)->machines) {
        if (Data().IsMachineUnlocked(machine.id, -1)) cheapest = std::min(cheapest, machine.UpgradePrice());
    }
    Data().SetRuby(0);
    Data().SetGold(0);
    EXPECT_EQ(GetDetailPanelIndex(), core::home_tab::LEVELS);
    Data().SetRuby(1);
    // One ruby weighs as much as 20 gold here, and the price must lie strictly below the budget.
    // For a machine at 100, 80 gold and a ruby make exactly 100 and do not lead to the machines
    // tab; 81 gold do.
    Data().SetGold(cheapest - 20);
    EXPECT_NE(GetDetailPanelIndex(), core::home_tab::MACHINES);
    Data().AddGold(1);
    EXPECT_EQ(GetDetailPanelIndex(), core::home_tab::MACHINES);
}

// A rich player's balance passes the price that stands for "no further upgrade", so only the level tells.
TEST_F(MenuRules, TheAdviceBeforeALevelOffersNoUpgradeOfAnythingAtTheTop) {
    Play("progress 1_8");
    Data().currentChapter = 1;
    Data().SetGold(core::MachineData::TOP_PRICE + 1);
    const auto& restaurant = *Data().GetRestaurantById(1);
    for (const auto& machine : restaurant.machines) Play(fmt::format("set machine.{} 3", machine.id));
    for (const auto& ingredient : restaurant.ingredients) Play(fmt::format("set ingredient.{} 3", ingredient.id));
    EXPECT_FALSE(LevelSelectHelper::CanUpgradeMachine());
    EXPECT_FALSE(LevelSelectHelper::CanUpgradeIngredients());
    EXPECT_FALSE(LevelSelectHelper::CanShowHelper());

    // Only an unlocked machine counts as upgradable, so the one that is set back from level 3 to 2
    // has to be unlocked.
    const auto machine = std::ranges::find_if(
        restaurant.machines, [](const core::MachineData& each) { return Data().IsMachineUnlocked(each.id, -1); });
    ASSERT_NE(machine, restaurant.machines.end());
    Play(fmt::format("set machine.{} 2", machine->id));
    EXPECT_TRUE(LevelSelectHelper::CanUpgradeMachine());
    const auto ingredient = std::ranges::find_if(restaurant.ingredients, [](const core::IngredientData& each) {
        return Data().IsIngredientUnlocked(each.id, -1);
    });
    ASSERT_NE(ingredient, restaurant.ingredients.end());
    Play(fmt::format("set ingredient.{} 2", ingredient->id));
    EXPECT_TRUE(LevelSelectHelper::CanUpgradeIngredients());
}

TEST_F(MenuRules, EveryLessonPlaysOnce) {
    for (const TutorialScene& lesson : TutorialScenes()) {
        // A lesson whose scene is not registered gets an empty one, so the test depends on the
        // choice of scene and not on its content.
        if (!engine::GetScenes().Exists(lesson.scene)) engine::GetScenes().Register(lesson.scene, [](auto&) {});
        EXPECT_EQ(TakeSceneFor(lesson.level), lesson.scene);
        // The first call used the lesson up, so the second gets the chapter's ordinary scene.
        EXPECT_EQ(TakeSceneFor(lesson.level), Data().GetGamePlayScene(lesson.level.chapter));
    }
}

TEST_F(MenuRules, ZonesOpenWithEveryEarlierKey) {
    // The key thresholds stand both in the zone table and in the restaurants' data; this keeps the
    // two in step.
    for (const core::Zone& zone : core::ZONES)
        EXPECT_EQ(Data().GetRestaurantById(zone.firstRestaurant)->keyRequired, zone.keysRequired);

    using Kind = ZoneOffer::Kind;
    const struct {
        int zone, keys;
        ZoneOffer offer;
    } cases[]{{0, 124, {Kind::Locked}},  {0, 125, {Kind::Next, 1}},     {1, 200, {Kind::Locked}},
              {0, 500, {Kind::Next, 3}}, {3, 435, {Kind::Building, 4}}, {-1, 300, {Kind::Locked}}};
    for (const auto& each : cases) EXPECT_EQ(OfferFor(each.zone, each.keys), each.offer) << each.zone << each.keys;
}

TEST_F(MenuRules, TheZoneMapKeepsTheIslandOppositeTheSelectedOneOnTheLeft) {
    const struct {
        int selected;
        std::array<int, 4> leftToRight;
    } cases[]{{0, {2, 3, 0, 1}}, {1, {3, 0, 1, 2}}, {3, {1, 2, 3, 0}}};
    for (const auto& [selected, leftToRight] : cases) {
        Play(fmt::format("pref zone_index {}\nscene Zones", selected));
        std::array<int, 4> zones{0, 1, 2, 3};
        const auto x = [&](int zone) {
            return driver.Named(fmt::format("island_{}", zone)).front()->WorldPosition().x;
        };
        // Sorts the zone numbers by the x of their islands. The order is circular and starts at
        // (selected + 2) % 4, so with 1 selected it reads 3, 0, 1, 2, and the selected island is
        // third, at x 0.
        std::ranges::sort(zones, {}, x);
        EXPECT_EQ(zones, leftToRight) << selected;
        EXPECT_EQ(x(selected), 0);
    }
}

TEST_F(MenuRules, AnIslandCountsItsKeysUntilTheyPassItsThreshold) {
    const struct {
        const char* progress;
        int island;
        const char* counter;  ///< none when hidden
    } cases[]{{"4_39", 1, "124/125"}, {"4_40", 1, "125/125"}, {"4_40", 2, "125/265"},
              {"4_40", 3, "125/435"}, {"4_40", 0, nullptr},   {"5_1", 1, nullptr}};  // progress only grows
    for (const auto& [progress, island, counter] : cases) {
        Play(fmt::format("progress {}\nscene Zones\nwait 0.1", progress));
        // Only a counter on show is found.
        const auto found = driver.Named(fmt::format("island_{}/Counter", island));
        ASSERT_EQ(found.size(), counter ? 1u : 0u) << progress << " island " << island;
        if (counter) {
            EXPECT_EQ(found.front()->GetInChildren<engine::Text>()->Get(), counter) << progress << " island " << island;
        }
    }
}

TEST_F(MenuRules, NothingInAFeedbackSubjectCanAddToTheLink) {
    // Percent-encoding turns & into %26 and = into %3D, so typed text cannot start a field of its
    // own in the link. The é becomes two escapes, one for each of its UTF-8 bytes.
    EXPECT_THAT(FeedbackMailLink({"me&bcc=x@y", "Phone é"}, "_"),
                testing::EndsWith("_id_me%26bcc%3Dx%40y_Phone%20%C3%A9&body=Your%20feedback%20here:"));
}

TEST(MenuFigures, ScrollStopsKeepALevelInView) {
    // Each row is level, number of rows, expected position. The position is limited by the length
    // of the list: level 7 asks for 241 among 14 rows, but gets only 14 where there are 3.
    const int cases[][3]{{6, 14, 0}, {7, 14, 241}, {30, 14, 1830}, {40, 14, 2511}, {7, 3, 14}, {5, 2, 0}};
    for (const auto& [level, rows, position] : cases) EXPECT_EQ(GetContentScrollPos(level, rows), position) << level;
}

TEST(MenuFigures, PropsCarryTheWholeAmount) {
    // Whole division gives each share 7 / 5 = 1, and the last takes the remainder of 2 on top.
    // With fewer units than shares the last carries everything, and zero shares give an empty
    // list.
    EXPECT_THAT(SharesOf(7, 5), ElementsAre(1, 1, 1, 1, 3));
    EXPECT_THAT(SharesOf(3, 5), ElementsAre(0, 0, 0, 0, 3));
    EXPECT_THAT(SharesOf(0, 0), ElementsAre());
}

TEST(MenuFigures, KeyBoxPreviews) {
    const auto rubies = [](int keys, int chapter) { return KeyPanelController::GiftsFor(keys, chapter)[0].amount; };
    EXPECT_THAT((std::array{rubies(1, 1), rubies(2, 1), rubies(6, 4), rubies(7, 5), rubies(7, 8), rubies(7, 17)}),
                ElementsAre("6", "4", "4", "40", "10", "40"));
}

}  // namespace
}  // namespace menu
