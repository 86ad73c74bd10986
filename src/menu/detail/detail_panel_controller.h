#pragma once

#include "core/restaurant_window.h"
#include "menu/detail/detail_panel_view.h"

namespace menu {

class LevelSelectorController;
class MainMenuController;
class ReusedPanel;

/// The window of the current restaurant, with its level list and its two upgrade tabs. One lives on the home screen,
/// hidden between uses.
class DetailPanelController : public engine::Component, public core::RestaurantWindow {
public:
    explicit DetailPanelController(MainMenuController& home) : home(home) {}

    static DetailPanelController& Create(MainMenuController& home);

    /// Takes a `home_tab`; an upgrade tab that is still locked gives the level list.
    void OpenDetailPanel(int panelIndex);
    bool IsOpen() const override { return isOpen; }
    /// The close button and the back key.
    void CloseWindow() override;
    engine::Object* FindControl(Control control) override;

    void OnClickLevelSelect() override;
    void OnClickIngredientUpgrade() override;
    void OnClickMachineUpgrade() override;
    void OnClickPlay() override;
    void OnClickBox() override;
    bool CanUpgradeMachine() const override;
    bool CanUpgradeIngredients() const override;

    static bool CanClickTab();
    void SetActiveGold(bool shown);
    /// The developers' button: one more star for the selected level.
    void CheatKey();

    /// Whether it has been opened during this visit.
    bool HasBeenShown() const { return levelSelectShowed; }
    engine::Text& GoldText() const { return *view.txtGold; }
    /// What an idle player on an upgrade tab should tap next.
    engine::Object* IdleHintTarget();

private:
    void OnCreate() override;
    void RunReplayTutorial();
    engine::Sequence IEOpen(int panelIndex);
    engine::Sequence IEClose();
    engine::Sequence IEPressPlay();
    void SelectTab(int tab);
    void OpenUpgradeTab(int tab);
    void SetUpLocker();
    engine::Sequence IEUnlockTabs();
    void OfferFreeGold();

    MainMenuController& home;
    engine::Ref<ReusedPanel> panel;
    DetailPanelView view;
    engine::Ref<LevelSelectorController> levelSelectorController;
    engine::SequenceHandle transition, unlocking;
    engine::Tween goldSlide;
    bool isOpen = false;
    bool levelSelectShowed = false;
    bool hasShowFreeCoin = false;
};

}  // namespace menu
