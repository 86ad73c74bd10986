/*
 * Hooks the goal features into the game: the two controllers get objects of their own, while the
 * buttons and the task panel hang on the home screen.
 */
#include "guidance/goals.h"

#include "core/home_screen.h"
#include "guidance/quests/quest_controller.h"
#include "guidance/quests/quest_menu_controller.h"
#include "guidance/tasks/legacy/achivement_controller.h"
#include "guidance/tasks/task_and_achievement_manager.h"

namespace guidance {

void AddGoalServices() {
    engine::CreateObject("QuestController").Add<QuestController>();
    engine::CreateObject("AchivementController").Add<AchivementController>();
}

void AddGoalButtons(core::HomeScreen& home) {
    // The Tasks slot is made as an argument here, so it is added before the Quests slot.
    ui::AddPanel<TaskAndAchievementManager>(home.CameraCanvas(), "task_panel",
                                            home.AddButtonSlot(core::HomeSlot::Tasks));
    home.AddButtonSlot(core::HomeSlot::Quests).Add<QuestMenuController>(home);
}

}  // namespace guidance
