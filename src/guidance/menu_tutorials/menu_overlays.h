#pragma once

#include "guidance/overlays/tutorial_overlay.h"

// Overlays of the home screen. Each points at one control and, when tapped, does what that control does. Whoever owns
// the control decides when one is due.
namespace guidance {

/// Points at Play for a player who has not found it within a few seconds.
class PlayBtnTutorialPanel : public TutorialOverlay {
public:
    static void Spawn();

private:
    engine::Sequence DelayActive();
    void OnClick() override;
};

/// Has the player choose a level whose key takes a second star, and play it again.
class Level6_2TutorialPanel : public TutorialOverlay {
public:
    static void Spawn();

private:
    engine::Sequence DelayActive();
    void OnClick() override { hasChosenLevel ? OnClickPlay() : OnClickLevelBtnTut(); }
    void OnClickLevelBtnTut();
    void OnClickPlay();

    bool hasChosenLevel = false;
};

/// Points at the first full key box.
class MysteryBoxTutorialPanel : public TutorialOverlay {
public:
    static void Spawn(engine::Object& box);

private:
    void OnClick() override;
};

/// Points at the machine tab when it opens.
class ToolPanelTutorial : public TutorialOverlay {
public:
    static void Spawn();

private:
    void OnClick() override;
};

/// Points at a booster under a level's detail.
class ItemSelectTutorialPanel : public TutorialOverlay {
public:
    enum class Lesson { Buy, Equip };

    static ItemSelectTutorialPanel& Spawn(Lesson lesson, int itemId, engine::Object& button,
                                          engine::Action onClickCallback);

    /// A moment later, leaves the restaurant's window for the piggy bank's, if that has just become full.
    void OnClickToPiggy();

private:
    void OnClick() override;

    engine::Action onClickCallback;
};

/// Points at a booster's free gift in the shop.
class FreeItemTutorialPanel : public TutorialOverlay {
public:
    static void Spawn(int itemId, engine::Object& buyButton, engine::Action clickCallBack);

private:
    void OnClick() override;

    int itemId = 0;
    engine::Action onClickCallback;
};

}  // namespace guidance
