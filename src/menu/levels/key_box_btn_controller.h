#pragma once

#include "menu/levels/level_board_view.h"

namespace menu {

class LevelSelectorController;

/// The box that closes the listed levels of a main restaurant. It receives the key just won, previews its reward
/// while keys are missing, and opens once when it is full.
class KeyBoxBtnController : public engine::Component {
public:
    static constexpr const char* NAME = "key_box";

    explicit KeyBoxBtnController(int chapter) : chapter(chapter) {}

    /// Whether the level just won fills the player's first box ever.
    static bool IsFirstBoxTutorialDue(int chapter);

    bool IsFull() const { return totalKeys >= totalLevels; }
    void OnClickBox();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    LevelSelectorController& Selector() const;
    void ShowCount(int keys);
    engine::Sequence IECollectKey();
    engine::Sequence IEFlyKey(int levelId);
    void OnFilled();
    void OpenBox();

    int chapter;
    KeyBoxView view;
    int totalLevels = 0;
    int totalKeys = 0;
    bool hasClickOpenBox = false;
    bool isCollectingKey = false;
    double instructionTime = 0;
    bool canInstruction = false;
};

/// The first box, of two levels, holds only rubies; later ones hold fewer, and a booster.
inline constexpr int FIRST_BOX_KEYS = 2;
inline constexpr int FIRST_BOX_RUBIES = 6;
inline constexpr int SECOND_BOX_KEYS = 7;
inline constexpr int BOX_RUBIES = 4;

}  // namespace menu
