#pragma once

#include "events/common/event_panel.h"
#include "events/dice/dice_event_special_rewards_ui.h"

namespace events {

class DiceEventController;

/// The board screen. It spends a die, has the board apply the roll, and then acts the roll out.
class DiceEventUIController : public EventPanel {
public:
    static constexpr int DICE_IN_A_PACK = 5;

    DiceEventUIController(DiceEventController& event, DiceBoards boards);

    void OnHide() override;
    void OnRollTheNormalDice() { Roll(Die::Normal); }
    void OnRollTheIAPDice() { Roll(Die::Bought); }
    void BuyIAPDice();
    /// Its button comes back with the next run of the event.
    static void SettleUntakenPayments();
    void CheatCount() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { CountdownTimeEvent(); }

    void Init();
    void ShowTutorial();
    static void CompleteTutorial();
    /// Closes the screen once the player's run is over.
    void CountdownTimeEvent();
    void ShowDiceCounts();

    void Roll(Die die);
    engine::Sequence IERoll(Die die);
    engine::Sequence IEHop(std::vector<BoardPoint> path, const char* sound);
    engine::Sequence IEFollowConnection(DiceEventMap::Move move);
    /// Moves the piece through the points at an even pace.
    void MovePiece(const std::vector<BoardPoint>& path, float seconds);
    void PickUpReward(int cell);
    void CompleteEvent();

    engine::Ref<DiceEventController> event;
    DiceBoards boards;
    std::optional<DiceEventMap> diceEventMap;
    DiceView view;
    BoardView board;
    engine::Ref<DiceEventSpecialRewardsUI> diceEventSpecialRewardsUI;
    bool isRolling = false;
};

}  // namespace events
