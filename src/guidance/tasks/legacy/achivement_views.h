#pragma once

#include "guidance/tasks/task_views.h"

namespace guidance {

struct AchivementPanelView {
    engine::Ref<engine::ScrollView> Conten;
    engine::Ref<engine::Button> close;
};

struct AchivementRowView {
    engine::Ref<engine::Object> root;
    RankView rank;
    GoalLines lines;
    engine::Ref<engine::Text> txtRuby;  ///< its parent is the reward block
    engine::Ref<engine::Button> BtnClaim, BtnClaimDisable;
};

AchivementPanelView BuildAchivementPanelView(engine::Object& root);
/// The row is named by its number.
AchivementRowView BuildAchivementRowView(engine::ScrollView& list, int number);
std::string MedalPicture(int tiersClaimed);

}  // namespace guidance
