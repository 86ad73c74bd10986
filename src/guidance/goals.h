#pragma once

namespace core {
class HomeScreen;
}

/// Where quests, daily tasks and achievements join the game.
namespace guidance {

void AddGoalServices();
/// The two home buttons, and the task window behind the first.
void AddGoalButtons(core::HomeScreen& home);

}  // namespace guidance
