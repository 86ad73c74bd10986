#pragma once

#include "guidance/tasks/legacy/achivement_controller.h"
#include "guidance/tasks/legacy/achivement_views.h"

namespace guidance {

/// One row of the older achievement list. It hides itself while its achievement has no definition.
class ItemAchivement : public engine::Component {
public:
    ItemAchivement(AchivementID id, AchivementRowView view) : id(id), view(std::move(view)) {}

    void SetUpData();
    /// To the front when it can be claimed, and to the end when it is done.
    void ReSortItemAchivement();
    void OnBtnClaimClick();

private:
    void OnCreate() override;

    AchivementID id;
    AchivementRowView view;
};

/// The panel of the older achievement list, with a row for each record of the save.
class AchivementPanel : public ui::Panel {
public:
    void OnShow();
    void OnHide() { Disappear(DISAPPEAR_SECONDS, ui::Fate::Hide); }

private:
    void OnCreate() override;
    void InitItemAchivement();
    void ReSortItemAchivement();

    AchivementPanelView view;
    std::vector<engine::Ref<ItemAchivement>> itemAchivements;
};

}  // namespace guidance
