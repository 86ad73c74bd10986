#pragma once

#include <optional>

#include "events/dice/dice_records.h"

namespace events {

/// The rules of the board in play: where its rewards lie, what a roll does, and the payout at its end. Every change is
/// stored at once, so the screen only acts out what has already happened.
class DiceEventMap {
public:
    /// What a roll did.
    struct Move {
        int from = 0;
        int landed = 0;  ///< the last cell walked to
        int to = 0;      ///< after its ladder or snake
        bool completesBoard = false;
    };

    /// Goes on with the board in play, or else opens one: the first never played, or any.
    static DiceEventMap Choose(const DiceBoards& boards);

    const DiceBoard& Board() const { return board; }
    const std::vector<DiceEventCellSavedData>& Rewards() const { return saved.datas; }
    int Position() const;
    /// The base coins and all that has been collected. It is paid when the board is completed.
    const economy::Reward& Totals() const { return totals; }

    Move Roll(int face, Die die);
    /// Shows the totals that completing the board has paid.
    void ShowRewardPanel() const;

private:
    explicit DiceEventMap(DiceBoard board) : board(std::move(board)) {}

    void Init(const std::vector<int>& boosterKinds);
    std::optional<DiceEventCellsSavedData> Restore() const;
    void PlaceRewards(std::vector<int> boosterKinds);
    void Save() const;
    void CollectReward(int cellId);
    void UpdateTotalRewards();
    void GetRewards() const;

    DiceBoard board;
    DiceEventCellsSavedData saved;
    economy::Reward totals;
};

}  // namespace events
