#pragma once

#include "menu/levels/level_board.h"

namespace menu {

class KeyBoxBtnController;
class MainMenuController;

/// The level list of a main restaurant, and the hand-over of the selected level to its kitchen.
class LevelSelectorController : public engine::Component {
public:
    /// `panel` is the page that it fills, shows and hides.
    LevelSelectorController(MainMenuController& home, engine::Object& panel) : home(home), levelSelectPanel(panel) {}

    void Init(int chapterId);
    void HidePanel();
    void OnClickPlay();
    /// Lists the next segment, or completes the restaurant after the last.
    void OnClickOpenLevelBox();
    void OnFindExtraJob();
    /// Scrolls to the first level that owes its key, and announces the selected one.
    void FocusCurrentLevel();
    /// Does nothing when that level is not listed.
    void SelectKeyLevel();

    LevelBoard& Board() const { return *board; }
    /// Null when none is shown.
    KeyBoxBtnController* KeyBox() const;

private:
    void OnCreate() override;
    void LayOut(int end, bool withBox, int focus);
    void ShowDetailLevel(const core::LevelData& level);
    engine::Sequence IEHandOver(core::LevelPtr level);

    MainMenuController& home;
    engine::Ref<engine::Object> levelSelectPanel;
    engine::Ref<LevelBoard> board;
    int chapter = 0;
    bool isLockUI = false;
};

}  // namespace menu
