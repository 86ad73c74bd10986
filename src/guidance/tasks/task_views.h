#pragma once

#include <array>

#include "core/data/task_records.h"
#include "guidance/goal_parts.h"

namespace guidance {

struct TaskButtonView {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> obj_NotiBtn;
    engine::Ref<engine::Object> obj_txtUnlock;     ///< a padlock and the level that opens it
    engine::Ref<engine::Object> btnTaskAndArchie;  ///< the toasts' place
};

struct TaskWindowView {
    engine::Ref<engine::Toggle> btn_BtnDaily, btn_BtnArchie;
    engine::Ref<engine::Object> obj_NotiDaily, obj_NotiArchie;
    engine::Ref<engine::Object> dailyPage, achievementPage;  ///< empty and hidden
    engine::Ref<engine::Button> close;
};

struct DailyTabView {
    engine::Ref<engine::Text> txt_TimeResettDaily;
    engine::Ref<ui::ProgressBar> img_progressDaily;
    engine::Ref<ui::KitButton> chest;
    engine::Ref<engine::Object> obj_Claimed, obj_highlight, obj_QuestionIcon, objTut;
};

/// The controls that the rows of both tabs have.
struct TaskRowView {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Image> icon;
    GoalLines lines;
    engine::Ref<engine::Text> txt_countReward;
    engine::Ref<engine::Object> obj_Reward, obj_BtnCompleted;
    engine::Ref<engine::Button> btn_Claim, btn_Go, btnCheat;
};

struct DailyRowView : TaskRowView {
    engine::Ref<engine::Button> btnRefresh;
};

struct AchievementTabView {
    engine::Ref<engine::Toggle> btnGeneral, btnDishes;
    engine::Ref<engine::ScrollView> obj_General, obj_Dishes;
};

/// A trophy or a medal over three stars.
struct RankView {
    engine::Ref<engine::Image> emblem;
    std::array<engine::Ref<engine::Image>, core::TaskAndAchievementProgressData::TIERS> stars;

    void ShowStars(int earned) const;
};

struct AchievementRowView : TaskRowView {
    RankView rank;
    engine::Ref<engine::Object> obj_Efect;
    engine::Ref<engine::Button> btnLocked;  ///< covers the row, and holds the lock's text
    engine::Ref<engine::Text> obj_TxtLock;

    /// The colours of an open or a locked row.
    void Paint(bool isUnlock) const;
};

struct AchievementPopupView {
    engine::Ref<engine::Text> txt_NameAchievement;
    engine::Ref<engine::Rig> animAchievement;
    engine::Ref<engine::Button> close;
};

inline constexpr float TASK_ROW_WIDTH = 1220;
inline constexpr float TASK_ROW_GAP = 10;

TaskButtonView BuildTaskButtonView(engine::Object& slot, int unlockLevel);
TaskWindowView BuildTaskWindowView(engine::Object& root);
DailyTabView BuildDailyTabView(engine::Object& page, int tasksForBonus);
DailyRowView BuildDailyRowView(engine::Object& page, int slot, int refreshPrice);
AchievementTabView BuildAchievementTabView(engine::Object& page);
AchievementRowView BuildAchievementRowView(engine::ScrollView& list, int id);
RankView AddRank(engine::Object& row, engine::Vec2 at);
AchievementPopupView BuildAchievementPopupView(engine::Object& root);

std::string BonusChestPicture(bool isOpen);
/// Of an achievement with that many tiers claimed; the locked one for none.
std::string TrophyPicture(std::optional<int> tiersClaimed);

}  // namespace guidance
