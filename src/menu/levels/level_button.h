#pragma once

#include "menu/levels/level_board_view.h"

namespace menu {

class LevelBoard;

/// One level of a list. It shows how far the player has come with it, and selects itself when it is the list's focus.
class LevelButton : public engine::Component {
public:
    void Init(int chapterId, int levelId) { Start(DelayInit(chapterId, levelId)); }
    /// Makes its level the current one, unless it is locked.
    void OnSelectLevel();
    void OnLostFocus();

    int Chapter() const { return chapter; }
    int Index() const { return index; }
    engine::Object& KeyIcon() const { return view.key->GetObject(); }

protected:
    int Stars() const;

    virtual void ShowProgress(LevelLook look) = 0;
    virtual bool ShowsKey() const = 0;
    virtual void MakeCurrent() const = 0;

    LevelButtonView view;
    bool canInteract = false;

private:
    void OnCreate() override;
    engine::Sequence DelayInit(int chapterId, int levelId);
    LevelBoard& Board() const;

    int chapter = 0;
    int index = 0;
};

/// A main restaurant's level: it shows its stars, and its key while that is still to be won.
class LevelBtnController : public LevelButton {
public:
    static constexpr const char* NAME_PREFIX = "level_";

private:
    void ShowProgress(LevelLook look) override;
    bool ShowsKey() const override;
    void MakeCurrent() const override;
};

/// An event restaurant's level, which is won only once: its key is the mark of that win.
class EventLevelBtnController : public LevelButton {
public:
    static constexpr const char* NAME_PREFIX = "event_level_";

private:
    void ShowProgress(LevelLook) override { view.starRow->SetActive(false); }
    bool ShowsKey() const override { return Stars() > 0; }
    void MakeCurrent() const override;
};

}  // namespace menu
