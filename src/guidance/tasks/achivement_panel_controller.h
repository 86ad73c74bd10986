#pragma once

#include "core/data/task_records.h"
#include "core/ui_view.h"
#include "guidance/tasks/task_views.h"

namespace guidance {

/// The tab of achievements: a list of the general ones and a list of the dishes. Its rows are made when it is first
/// shown, and sorted whenever it is.
class AchivementPanelController : public engine::Component {
public:
    void ActiveGeneral() { Activate(true); }
    void ActiveDishes() { Activate(false); }
    /// Open before locked, unfinished before finished, and then the closest to its target first.
    void SortList(core::TypeAchievement kind);

private:
    void OnCreate() override;
    void OnEnable() override;
    void InitTypeGeneral() { InitType(core::TypeAchievement::General); }
    void InitTypeDishes() { InitType(core::TypeAchievement::Dishes); }
    void SortListGeneral() { SortList(core::TypeAchievement::General); }
    void SortListDishes() { SortList(core::TypeAchievement::Dishes); }
    void InitType(core::TypeAchievement kind);
    void Activate(bool general);
    engine::ScrollView& ListOf(core::TypeAchievement kind) const;

    AchievementTabView view;
    bool hasRows = false;
};

/// Announces a reached tier with a bronze, silver or gold trophy. No flow opens it at present.
class PopupShowAchievement : public core::UIView {
public:
    void Show(std::string nameAchievement, int level);
    /// A level other than 0, 1 or 2 leaves the skin.
    void SetSkin(int levelSkin);
    void OnHide() override { Close(); }

private:
    void OnCreate() override;
    engine::Sequence IEShow();

    AchievementPopupView view;
};

}  // namespace guidance
