#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/item_type.h"
#include "kitchen/loading/kitchen_loader.h"
#include "kitchen/machine.h"
#include "level/game_controller.h"
#include "menu/levels/tutorial_scenes.h"
#include "support/game_test.h"

namespace guidance {
namespace {

// A frame holds no fraction of a second that the lessons use, so each wait ends on time.
MATCHER(EndsOnTime, "") {
    const auto& [measured, expected] = arg;
    return std::abs(measured - expected) < playtest::Driver::FRAME / 2;
}

/// The game time between one overlay and the next: fixed, or a station's cooking time and a margin.
struct Wait {
    double seconds = 0;
    const char* cooked = nullptr;  ///< the ingredient whose station cooks meanwhile
    int station = 0;               ///< or that station's id
    bool hasInstantCook = true;    ///< with the instant-cook booster, the cooking and margin take 0.2 s
    double settling = 0;           ///< a further wait, with or without the booster
};

Wait Cook(const char* ingredient, double margin, double settling = 0) {
    return {.seconds = margin, .cooked = ingredient, .settling = settling};
}

/// Every wait of each lesson, in its order, the first from the start of the scene. The lessons come in the order of
/// their levels, since each is given only on a level not yet won.
const struct Lesson {
    const char* scene;
    std::vector<Wait> waits;
} LESSONS[]{
    {"Restaurant16_2", {{1}, {0.25}, Cook("apple_pie", 0.1), {0.1}}},
    // The oven's time is always that of the pizza oven, 1700.
    {"Restaurant17_1", {{1}, {0.25}, {0.25}, {.seconds = 0.1, .station = 1700, .settling = 0.1}}},
    {"Restaurant17_2", {{1}, {0.25}, Cook("cheesecake", 0.1, 0.3)}},
    {"Restaurant18_1", {{1}, {0.25}, Cook("king_crab", 0.1), {0.25}, {0.1}}},
    {"Restaurant18_2", {{1}, {0.25}, Cook("grilled_chicken", 0.1), {5.5}, {0.2}, Cook("oysters", 0.3)}},
    {"Restaurant10_1",
     {{1},
      {0.25},
      {0.25},
      {.seconds = 0.1, .cooked = "kebab_meat", .hasInstantCook = false},
      {0.25},
      {5},
      {0.2},
      Cook("matcha_latte", 0.3)}},
    {"Restaurant3_1", {{1}, {0.25}, Cook("waffle", 0.1), {0.25}, {0.1}}},  // with a topping
    {"Restaurant4_2", {{1}, {0.25}, Cook("muffin", 0.1), {0.1}}},          // without
    {"Restaurant5_2", {{1}, {0.25}, Cook("salmon_steak", 0.1), {0.2}}},
    {"Restaurant6_1", {{1}, {0.25}, Cook("sponge_cake", 0.1), {0.25}, {0.1}, {4}, {0.2}, Cook("mango_mousse", 0.3)}},
};

struct Circumstances {
    const char* name;
    int booster;
    int upgradeLevel;
    int tier;
    double factor;  ///< of the cooking times, for the tier
};

class TutorialWaits : public support::GameTest, public testing::WithParamInterface<Circumstances> {
protected:
    void Open(const Lesson& lesson) {
        const auto& scenes = menu::TutorialScenes();
        const auto found = std::ranges::find(scenes, std::string_view(lesson.scene), &menu::TutorialScene::scene);
        ASSERT_NE(found, scenes.end());
        const core::LevelId level = found->level;
        const core::LevelId before =
            level.level > 1
                ? core::LevelId{level.chapter, level.level - 1}
                : core::LevelId{level.chapter - 1, core::Data().GetTotalLevelsPerRestaurant(level.chapter - 1)};
        Play(fmt::format("progress {}_{}", before.chapter, before.level));
        core::GameData& save = core::Data().GetGameData();
        core::Data().currentChapter = level.chapter;  // the tiers begin in the second restaurant
        for (int i = 0; i < 20 && save.PlayerTier() != GetParam().tier; ++i) {
            save.SaveGameResult(GetParam().tier > save.PlayerTier(), false);
        }
        ASSERT_EQ(save.PlayerTier(), GetParam().tier);
        for (const auto& machine : core::Data().GetRestaurantById(level.chapter)->machines) {
            save.SetMachineState(machine.id, GetParam().upgradeLevel);
        }
        core::LevelDataController::Instance().ConsumeItems();
        if (GetParam().booster) core::LevelDataController::Instance().AddItem(GetParam().booster);
        Play(fmt::format("lesson {}_{}", level.chapter, level.level));
    }

    /// What the lesson's tables give, in this kitchen and for this player.
    double Expected(const Wait& wait) const {
        int station = wait.station;
        if (wait.cooked) {
            const auto& kitchen = *engine::Find<kitchen::Kitchen>();
            const kitchen::LineRecord* line = kitchen.Record().FindLine(wait.cooked);
            station =
                kitchen.Find<kitchen::Machine>(kitchen::StationName(line ? line->name : wait.cooked, 0))->MachineId();
        }
        if (station == 0) return wait.seconds;
        const bool isInstant = wait.hasInstantCook && GetParam().booster == core::ItemType::Instant_Cook;
        const double cooking = core::Data().GetMachineWorkTime(station, true) * GetParam().factor;
        return (isInstant ? 0.2 : cooking + wait.seconds) + wait.settling;
    }

    /// The game time from the start of the scene to the first overlay, and from each overlay to the next.
    std::vector<double> TapThrough() {
        constexpr int MOST_STEPS = 20;
        std::vector<double> waits;
        double last = engine::Time().game;
        for (int step = 0; !level::GameController::Instance().HasLoopStarted(); ++step) {
            if (step == MOST_STEPS) {
                ADD_FAILURE() << "the lesson does not start the level";
                break;
            }
            driver.WaitUntil([] { return engine::Time().scale == 0; }, "the next overlay");
            waits.push_back(engine::Time().game - last);
            last = engine::Time().game;
            driver.Tap("tutorial_tap");
        }
        return waits;
    }
};

TEST_P(TutorialWaits, AreAsTheLessonsTablesGiveThem) {
    for (const Lesson& lesson : LESSONS) {
        SCOPED_TRACE(lesson.scene);
        Open(lesson);
        std::vector<double> expected;
        for (const Wait& wait : lesson.waits) expected.push_back(Expected(wait));
        EXPECT_THAT(TapThrough(), testing::Pointwise(EndsOnTime(), expected));
    }
}

INSTANTIATE_TEST_SUITE_P(, TutorialWaits,
                         testing::Values(Circumstances{"Plain", 0, 1, 0, 1},
                                         Circumstances{"InstantCook", core::ItemType::Instant_Cook, 3, 0, 1},
                                         Circumstances{"EasierPlayer", 0, 2, -1, 0.7},
                                         Circumstances{"HarderPlayer", 0, 1, 1, 1.15}),
                         [](const auto& each) { return each.param.name; });

}  // namespace
}  // namespace guidance
