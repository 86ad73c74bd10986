#pragma once

#include "menu/levels/level_board_view.h"

namespace menu {

/// One booster under a level's detail. A tap chooses it for the next level or takes it back; an empty one leads to
/// the shop and a locked one says when it opens. Only the level's start takes it from the stock.
class ItemBtnController : public engine::Component {
public:
    explicit ItemBtnController(BoosterView view) : view(std::move(view)) {}

    int ItemId() const { return view.itemId; }
    void OnClick();
    /// The buy tutorial's tap for a player who owns some already.
    void OnClickTut();
    void ShowEquipTutorial();
    /// Takes back a booster that was chosen for the level selected before.
    void OnSelectLevelChange();
    void ShowHelperHandTutorial() { view.helperHand->SetActive(view.recommendTag->IsActiveSelf()); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override { Refresh(); }
    void Refresh();
    void RunTutorials();
    void ShowBuyTutorial(engine::Action onTap);
    int Quantity() const;
    int BuyTutorialId() const { return ItemId() + 1; }

    BoosterView view;
    bool isActive = false;
};

}  // namespace menu
