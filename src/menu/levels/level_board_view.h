#pragma once

#include <array>

#include "core/config/level_data.h"
#include "engine/engine.h"
#include "engine/rig.h"
#include "engine/scroll_view.h"
#include "menu/levels/level_range.h"

namespace menu {

/// One of a level's three star steps.
struct StarStepView {
    engine::Ref<engine::Object> earned, key, gem;
    std::vector<engine::Ref<engine::Image>> stars;
};

/// An icon of the level's detail, which explains itself when tapped.
struct RuleView {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> icon;
};

struct BoosterView {
    int itemId = 0;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> picture, tick, boostSelected, recommendTag, plusIcon, lockIcon, helperHand;
    engine::Ref<engine::Object> countBadge, limitlessPanel, unlockLevelPanel;
    engine::Ref<engine::Text> itemCount, limitlessTimeTxt, unlockLevelTxt;
};

/// The rows of levels on the left, and the selected level on the right.
struct LevelBoardView {
    engine::Ref<engine::ScrollView> list;
    engine::Ref<engine::Text> title;
    std::array<StarStepView, core::MAX_STARS> steps;
    engine::Ref<engine::Object> detailLevel, extraJob, notify, tipPlace;
    RuleView objective, limit, condition;
    engine::Ref<engine::Text> objectiveText;
    std::vector<BoosterView> boosters;
    engine::Ref<engine::Button> playBtn;
    engine::Ref<engine::Button> findExtraJobBtn;  ///< in `notify`, on a main restaurant's list only
};

struct LevelButtonView {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> cake;
    engine::Ref<engine::Text> levelIndex;
    engine::Ref<engine::Object> focusFrame, starRow, extraJob;
    engine::Ref<engine::Rig> key;
    std::array<engine::Ref<engine::Image>, core::MAX_STARS> stars;
};

struct KeyBoxView {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Rig> box, keySlot;
    engine::Ref<engine::Text> keyCountText;
    engine::Ref<engine::Object> keyCountPanel, hand;
};

LevelBoardView BuildLevelBoardView(engine::Object& root, bool isEvent);
/// The icons that remain stay centred.
void ShowCondition(const LevelBoardView& view, bool shown);
/// Empties the list and gives it that many rows.
std::vector<engine::Object*> BuildRows(engine::ScrollView& list, int count);
engine::Object& AddRowSlot(engine::Object& row, int slot, std::string name);
LevelButtonView BuildLevelButtonView(engine::Object& root);
KeyBoxView BuildKeyBoxView(engine::Object& root);
inline constexpr float BOX_OPENING_SECONDS = 0.8f;
void PlayOpening(const KeyBoxView& box);
engine::Rig& AddKey(engine::Object& parent, engine::Vec2 at = {});

const char* PictureOf(LevelLook look);
const char* StarPicture(bool earned);

}  // namespace menu
