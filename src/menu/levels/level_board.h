#pragma once

#include "menu/levels/level_btn_container.h"
#include "menu/levels/sub_level_btn_controller.h"

namespace menu {

class ItemBtnController;
class ListScroller;

/// What the level lists of main and event restaurants have in common: the rows and their scrolling, the selection
/// with its detail, and the booster buttons. Which levels are listed and what Play does is its owner's business.
class LevelBoard : public engine::Component {
public:
    explicit LevelBoard(bool isEvent) : isEvent(isEvent) {}

    /// Lists levels 1 to `end` anew, the box after them; the level `focus` then selects itself.
    template <class Row>
    void LayOut(int chapter, int end, bool withBox, int focus) {
        focusLevelIndex = focus;
        currentLevelBtn = nullptr;
        rowCount = (end + withBox + LEVELS_PER_ROW - 1) / LEVELS_PER_ROW;
        int first = 1;
        for (engine::Object* row : BuildRows(*view.list, rowCount)) {
            const int count = std::min(LEVELS_PER_ROW, end - first + 1);
            row->Add<Row>().Init(chapter, first, count, withBox && count < LEVELS_PER_ROW);
            first += LEVELS_PER_ROW;
        }
    }
    void Clear();

    void FocusLevel(int level);
    void FocusBoxKey() { FocusLevel(rowCount * LEVELS_PER_ROW - 1); }
    bool IsScrolling() const;
    int FocusLevelIndex() const { return focusLevelIndex; }

    /// Shows the level of a button that has just made it the current one.
    void Select(LevelButton& button, const core::LevelData& level);
    /// Both are null when there is none.
    LevelButton* CurrentLevelBtn() const { return currentLevelBtn.Get(); }
    LevelButton* GetLevelBtn(int id) const;
    ItemBtnController* GetItemBtn(int itemId) const;
    /// Play needs a selected level and a list that stands still.
    bool CanPlay() const { return currentLevelBtn && !IsScrolling(); }
    /// Offers Play with the level's detail, or else says that the level is finished.
    void SetPlayable(bool playable);

    const LevelBoardView& View() const { return view; }

    engine::Signal<const core::LevelData&> onSelected;

private:
    void OnCreate() override;
    void OnUpdate() override { view.playBtn->SetInteractable(CanPlay()); }
    void ShowDetail(const core::LevelData& level);

    bool isEvent;
    LevelBoardView view;
    engine::Ref<ListScroller> scroller;
    std::vector<SubLevelBtnController> subLevelBtns;
    std::vector<engine::Ref<ItemBtnController>> itemBtns;
    engine::Ref<LevelButton> currentLevelBtn;
    int focusLevelIndex = 1;
    int rowCount = 0;
};

/// Takes the energy that a level costs. Without any it offers more instead, and returns false.
bool TryPayEnergy();

}  // namespace menu
