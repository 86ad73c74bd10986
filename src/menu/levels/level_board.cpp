/*
 * Joins the list of levels to the detail beside it. OnCreate builds the view and attaches the
 * scroller, the star steps, the booster buttons and the tips, and the owner then fills the list
 * through LayOut. A level button that becomes current calls Select, which shows its detail, takes
 * back boosters chosen for another level and tells the owner through onSelected.
 */
#include "menu/levels/level_board.h"

#include "core/message_manager.h"
#include "core/tooltip_controller.h"
#include "economy/energy/energy_controller.h"
#include "menu/levels/item_btn_controller.h"
#include "menu/levels/list_scroller.h"
#include "menu/progress.h"

namespace menu {

using namespace engine::literals;
using core::TooltipController;

namespace {

constexpr float MAIN_SCROLL_SPEED = 600;
constexpr float EVENT_SCROLL_SPEED = 500;

}  // namespace

void LevelBoard::OnCreate() {
    view = BuildLevelBoardView(GetObject(), isEvent);
    scroller = view.list->GetObject().Add<ListScroller>(isEvent ? EVENT_SCROLL_SPEED : MAIN_SCROLL_SPEED);
    // The steps are kept in the view's order, since ShowDetail finds them by star index.
    for (const StarStepView& step : view.steps) subLevelBtns.emplace_back(step);
    for (const BoosterView& booster : view.boosters)
        itemBtns.push_back(booster.button->GetObject().Add<ItemBtnController>(booster));

    auto& tooltip = view.tipPlace->Add<TooltipController>();
    view.objective.button->onClick.Connect(tooltip, [&tooltip] { tooltip.OnClickObjectiveTips(); });
    view.limit.button->onClick.Connect(tooltip, [&tooltip] { tooltip.OnClickLimitTips(); });
    view.condition.button->onClick.Connect(tooltip, [&tooltip] { tooltip.OnClickConditionTips(); });
}

void LevelBoard::Clear() {
    currentLevelBtn = nullptr;
    rowCount = 0;
    // Even without rows this leaves empty shelves in the list.
    BuildRows(*view.list, 0);
    view.list->SetOffset(0);
}

void LevelBoard::FocusLevel(int level) {
    // The position depends on the number of rows, so the list has to be laid out first.
    scroller->ScrollTo(float(GetContentScrollPos(level, rowCount)));
}

bool LevelBoard::IsScrolling() const {
    return scroller->IsScrolling();
}

void LevelBoard::Select(LevelButton& button, const core::LevelData& level) {
    ShowDetail(level);
    // Boosters are taken back only on a move to a different button. Selecting the same one again
    // keeps them, and so does a new layout, which starts without a current button.
    if (currentLevelBtn && currentLevelBtn.Get() != &button) {
        for (const auto& itemBtn : itemBtns) itemBtn->OnSelectLevelChange();
        currentLevelBtn->OnLostFocus();
    }
    // Set before the signal, so that a listener asking for the current button gets the new one.
    currentLevelBtn = button;
    onSelected(level);
    // A scroll already under way is left to finish.
    if (!IsScrolling()) FocusLevel(level.id);
    core::MessageManager::Instance().SendMessage(
        {core::CookingMessageType::OnOpenLevelSelect, {level.chapter, level.id}});
}

void LevelBoard::ShowDetail(const core::LevelData& level) {
    view.title->Set("level_number"_tr.With(level.id));
    const int stars = core::RestaurantStore::Of(level.chapter).GetLevelState(level.chapter, level.id);
    // Steps count from 0 and the level's key from 1: a key of 2 marks the second step. The gem
    // rewards need an entry for each star.
    for (int i = 0; i < core::MAX_STARS; ++i) subLevelBtns[i].Init(i<stars, i + 1 == level.key, level.gemreward[i]> 0);

    view.objective.icon->picture = core::IconOf(level.ObjectiveType());
    view.objectiveText->Set(level.Objective());
    view.limit.icon->picture = core::IconOf(level.LimitType());
    view.condition.icon->picture = core::IconOf(level.ConditionType());
    ShowCondition(view, level.ConditionType() != core::ConditionKind::None);
}

void LevelBoard::SetPlayable(bool playable) {
    SetActive(view.playBtn, playable);
    view.detailLevel->SetActive(playable);
    view.notify->SetActive(!playable);
}

LevelButton* LevelBoard::GetLevelBtn(int id) const {
    for (auto* button : view.list->Content().GetAllInChildren<LevelButton>()) {
        // Buttons of a former layout may linger for a while after their destruction is ordered,
        // with the same numbers as the new ones.
        if (button->Index() == id && !button->GetObject().IsDoomed()) return button;
    }
    return nullptr;
}

ItemBtnController* LevelBoard::GetItemBtn(int itemId) const {
    const auto found = std::ranges::find(itemBtns, itemId, [](const auto& button) { return button->ItemId(); });
    return found == itemBtns.end() ? nullptr : found->Get();
}

// Takes the energy at once, so it should be called only when the level really starts. With 1 left
// it goes to 0 and returns true, and with 0 it opens the purchase panel. Unlimited energy comes
// first, and then nothing is deducted.
bool TryPayEnergy() {
    auto& data = core::Data();
    if (data.IsUnlimitedEnergy()) return true;
    if (data.Energy() < 1) {
        economy::EnergyController::Instance().OpenBuyEnergyPanel();
        return false;
    }
    data.SetEnergy(data.Energy() - 1);
    return true;
}

}  // namespace menu
