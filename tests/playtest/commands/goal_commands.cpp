/*
 * Prepares daily tasks, achievements and the quest hint for a script. Progress goes through the
 * shared data controller, so panels opened later show what was fed in here. Two further commands
 * build achievement panels on the home screen's canvas themselves, and so need that screen to be
 * open.
 */
#include "core/data/data_controller.h"
#include "economy/home_access.h"
#include "guidance/quests/quest_controller.h"
#include "guidance/quests/quest_menu_controller.h"
#include "guidance/tasks/achivement_panel_controller.h"
#include "guidance/tasks/legacy/achivement_panel.h"
#include "playtest/progress.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using core::Data;
using guidance::QuestController;

/// The hint shows on the visit after the one that opens the quests.
const ProgressStep QUEST_HINT([](core::LevelId last) {
    // When the last level passed is the gate itself, the quests are open but the hint is still to
    // come, so it stays untaken. Any later level means that visit is over.
    if (QuestController::IsQuestUnlocked() && last != QuestController::GATE)
        economy::TakeTutorial(guidance::QuestMenuController::TUTORIAL);
});

const Command TASK("task", "ROW ID", "set-up: puts a daily task of that row's group in it",
                   [](Driver&, Arguments& arguments) {
                       EnsureLoaded();
                       core::GameData& save = Data().GetGameData();
                       // Scripts count rows from 1 and the list from 0, so row 1 is slot 0.
                       // Reading it before the ID also keeps the two numbers in order.
                       const int slot = arguments.Int() - 1;
                       const auto task = core::FindTask(save.taskProgressData, arguments.Int());
                       Require(task != nullptr, "there is no such daily task");
                       // at() checks the bounds, so a row beyond the list throws instead of
                       // writing past its end.
                       save.dataDailyTask.listCurrentTask.at(slot) = task;
                   });

const Command FEED("feed", "ID AMOUNT", "set-up: reports progress on a daily task or an achievement",
                   [](Driver&, Arguments& arguments) {
                       const int id = arguments.Int(), amount = arguments.Int();
                       // The same ID and amount are reported to both systems, so the script need
                       // not say which kind it means.
                       Data().SetProgressDailyTask(id, amount);
                       Data().SetProgressArchievement(id, amount);
                   });

const Command TROPHY("show_trophy", "TIER", "set-up: opens the achievement popup, which no flow does",
                     [](Driver&, Arguments& arguments) {
                         ui::AddPanel<guidance::PopupShowAchievement>(economy::Home().CameraCanvas(), "trophy_popup")
                             .Show(engine::Tr("11101_Name"), arguments.Int());
                     });

const Command MEDALS(
    "show_medals", "CUSTOMERS", "set-up: fills and opens the older achievement list, which no flow does",
    [](Driver&, Arguments& arguments) {
        auto& tracker = guidance::AchivementController::Instance();
        tracker.LoadDefaultAchievement();
        // Replaces the player's achievement data with the defaults, so earlier progress there is
        // lost. It must come before the customers are counted.
        Data().GetAchievementData() = tracker.GetDefaultAchievement();
        // Reports the customers one at a time, as serving would; 0 or less reports none.
        for (int left = arguments.Int(); left > 0; --left) tracker.OnCustomerServed();
        ui::AddPanel<guidance::AchivementPanel>(economy::Home().CameraCanvas(), "medal_panel").OnShow();
    });

}  // namespace
}  // namespace playtest
