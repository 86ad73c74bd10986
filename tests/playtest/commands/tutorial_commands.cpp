// Opening tutorials, following them, and knowing which of them a player has seen.

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/scene_names.h"
#include "engine/string_tools.h"
#include "guidance/triggered/event_manager.h"
#include "level/level_goal.h"
#include "menu/levels/tutorial_scenes.h"
#include "menu/progress.h"
#include "platform/preferences.h"
#include "playtest/bot/bot.h"
#include "playtest/progress.h"
#include "playtest/script.h"

namespace playtest {

namespace {

using core::Data;
using guidance::EventManager;
using enum core::CookingMessageType;

/// Nearly everybody has burned something by then.
constexpr core::LevelId FIRST_BURN{1, 5};
constexpr core::LevelId AFTER_UPGRADE_LESSON{1, 4};

/// What the bus would have carried while that try of the level was played.
std::vector<core::Message> MessagesOf(const core::LevelData& level, int attempt) {
    // `attempt` counts from 0 and indexes the level's per-try lists, so it must be smaller than
    // their length.
    const int objective = int(level.objectiveType[attempt]);
    std::vector<core::Message> messages{
        {OnGameStart, {objective, int(level.limitType[attempt]), int(level.conditionType[attempt])}}};
    if (objective == int(level::Objective::Hearts)) messages.push_back({HeartGoal, {}});
    if (core::LevelId{level.chapter, level.id} == FIRST_BURN) messages.push_back({OnFoodBurned, {0}});
    // The list is split at '-' and each share is cut at '_': "3_40-5_60" gives the dishes 3 and 5.
    // A share without '_' is read whole, and one that does not start with a number is skipped.
    for (const std::string& share : engine::Split(level.foodSpawnPercents[attempt], '-')) {
        if (const auto dish = engine::ParseInt(share.substr(0, share.find('_'))))
            messages.push_back({OnFoodOrder, {*dish}});
    }
    return messages;
}

// Replays the messages of every try that the player has completed and marks the tutorials that
// would have answered them. It relies on the progress being in place already, since the level
// states decide what is replayed.
void MarkTriggeredTutorials() {
    for (const core::LevelPtr& level : core::LevelDataController::Instance().LoadAllLevels()) {
        // The level's state serves as the number of tries done: 0 replays nothing, 2 replays tries
        // 0 and 1.
        for (int attempt = 0; attempt < Data().GetLevelState(level->chapter, level->id); ++attempt) {
            for (const core::Message& message : MessagesOf(*level, attempt)) {
                for (const auto& event : EventManager::Instance().Events()) {
                    // Several messages can match one event, so `BeginTutorial` may run more than
                    // once for the same id.
                    if (event->Awaits(message)) menu::BeginTutorial(event->Record().id);
                }
            }
        }
    }
}

const ProgressStep TUTORIALS([](core::LevelId) {
    MarkTriggeredTutorials();
    // This follows from passing 1-4 and is no triggered tutorial, so the replay above does not
    // cover it.
    if (AFTER_UPGRADE_LESSON.IsPassed()) platform::Prefs().SetInt("HasDisableLocker", 1);
    for (const int booster : level::BOOSTERS) {
        const auto unlock = Data().GetItemUnlockCondition(booster);
        // A booster without an unlock condition is passed over, just like one whose level is still
        // ahead.
        if (!unlock || !unlock->IsPassed()) continue;
        menu::BeginTutorial(booster);
        // Each booster takes up two tutorial ids, its own and the next: booster 100 would mark 100
        // and 101.
        menu::BeginTutorial(booster + 1);
    }
});

const Command LESSON("lesson", "C_L", "set-up: opens that level at once, in its tutorial scene",
                     [](Driver& driver, Arguments& arguments) {
                         const auto [chapter, id] = arguments.Level();
                         EnsureLoaded();
                         const bool isFirst = core::LevelId{chapter, id} == core::LevelId{1, 1};
                         // `TakeSceneFor` is called just for levels other than 1-1, which has a
                         // fixed scene of its own.
                         OpenKitchen(driver, core::LevelDataController::Instance().GetLevelData(chapter, id),
                                     isFirst ? core::scene::FIRST_TUTORIAL : menu::TakeSceneFor({chapter, id}));
                     });

const Command TRIGGERS("tutorials on", "", "set-up: after \"level\", lets the message-triggered tutorials fire again",
                       [](Driver&, Arguments&) { EventManager::Instance().RegisterGameEvent(); });

const Command FOLLOW("follow", "", "taps where the tutorials point, until none is up or under way",
                     [](Driver& driver, Arguments&) { Bot(driver).FollowTutorials(); });

}  // namespace

}  // namespace playtest
