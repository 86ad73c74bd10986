#pragma once

#include <array>
#include <vector>

#include "core/pref_keys.h"
#include "economy/rewards/reward.h"
#include "engine/geometry.h"
#include "engine/json.h"
#include "events/common/pref_counter.h"

namespace events {

/// The counters of a run of the dice event.
namespace dice {
inline constexpr PrefCounter CurrentPosition{"DiceEventCurrentPosition"};
inline constexpr PrefCounter NumberDice{core::pref::DICE_EVENT_NORMAL_DICE, 1};
inline constexpr PrefCounter NumberDiceIAP{"DiceEventNumberIAPDice"};
inline constexpr PrefCounter NumberRound{"DiceEventNumberRound"};
inline constexpr PrefCounter FirstTutorialShowed{"DiceEventFirstTutorialShowed"};
inline constexpr PrefCounter SecondTutorialShowed{"DiceEventSecondTutorialShowed"};
}  // namespace dice

/// A bought die takes no snake down.
enum class Die { Normal, Bought };

/// x and y on the board's picture.
using BoardPoint = std::array<float, 2>;

inline engine::Vec2 ToVec2(BoardPoint point) {
    return {point[0], point[1]};
}

/// One cell of a board. Its id is its index.
struct DiceEventCell {
    static constexpr int UNCONNECTED = -1;

    BoardPoint at{};
    /// Further on for a ladder, further back for a snake.
    int idOfCellConnected = UNCONNECTED;
    std::vector<BoardPoint> pathToCellConnected;

    void Describe(engine::json::Fields& field);
};

struct DiceBoard {
    int mapId = 0;
    std::string picture;
    std::vector<DiceEventCell> diceEventCells;

    void Describe(engine::json::Fields& field);
    /// The cells that can hold a reward: all but the start and those that lead elsewhere.
    std::vector<int> FreeCells() const;
    bool IsValid() const;
};

/// The built-in text "dice_boards".
struct DiceBoards {
    static constexpr int BOOSTER_KINDS = 3, COIN_CELLS = 6, MIN_DICE_CELLS = 3, MAX_DICE_CELLS = 4, BOOSTER_CELLS = 8;

    std::vector<DiceBoard> diceEventMaps;
    /// The item ids that boards may place.
    std::vector<int> diceEventBoosters;

    static DiceBoards Load();
    void Describe(engine::json::Fields& field);
    bool IsValid() const;
};

/// The reward on one cell: coins, dice or a booster.
struct DiceEventCellSavedData {
    int id = 0;
    bool isCollected = false;
    int coinAmount = 0;
    int diceAmount = 0;
    int boosterId = 0;
    int boosterAmount = 0;

    void Describe(engine::json::Fields& field);
};

struct DiceEventCellsSavedData {
    std::vector<DiceEventCellSavedData> datas;

    void Describe(engine::json::Fields& field);
};

/// A reward for completing so many boards in one run. Each is paid once and for all.
struct DiceEventSpecialReward {
    int id = 0;
    int numberRoundsRequired = 0;
    int coinAmount = 0;
    int rubyAmount = 0;
    int unlimitEnergyTime = 0;  ///< minutes
    std::vector<int> itemIds, itemAmounts;

    /// The built-in text "dice_special_rewards".
    static std::vector<DiceEventSpecialReward> LoadAll();
    void Describe(engine::json::Fields& field);

    economy::Reward Goods() const;
    bool RewardHasBeenReceived() const;
    void MarkReceived() const;
};

}  // namespace events
