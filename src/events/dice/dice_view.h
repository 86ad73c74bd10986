#pragma once

#include <map>

#include "events/common/event_views.h"
#include "events/dice/dice_event_map.h"

namespace services {
class CookingIAPButton;
}

namespace events {

inline constexpr EventLook DICE_LOOK{
    "dice", "event_icons/dice", ui::Tone::Teal, {"icons/star", "event_icons/dice", "events/boxes/open_2"}};

/// The hand and bubble that announce the event at its button; hidden at first.
Object& AddDiceHint(Object& button);

/// The box of the rewards for completed boards.
struct SpecialRewardsView {
    Ref<Object> specialRewardsObject, chestIconObject, prizes;
    Ref<ui::ProgressBar> roundRequire;
    Ref<engine::Button> collectRewardButton;

    void ShowPrizes(const std::vector<std::pair<std::string, std::string>>& picturesAndAmounts) const;
};

struct DiceView {
    EventFrame frame;
    Ref<Object> mapTransform, diceRollToTransform, totalRewardGroup;
    Ref<ui::KitButton> normalDiceButton, iapDiceUseButton;
    Ref<services::CookingIAPButton> iapDicePurchaseButton;
    Ref<engine::Text> numberRollLeftText, numberDiceIAPText;
    SpecialRewardsView special;

    void ShowTotals(const economy::Reward& totals) const;
    /// A die at its button, yet to be thrown.
    engine::Rig& AddDie(Die die) const;
};

DiceView BuildDiceView(Object& root);

struct BoardView {
    Ref<engine::Rig> playersPiece;
    /// By cell, for the rewards that wait to be collected.
    std::map<int, Ref<Object>> rewardObjects;
};

/// Replaces what `mapTransform` holds.
BoardView BuildBoardView(Object& mapTransform, const DiceEventMap& map);

}  // namespace events
