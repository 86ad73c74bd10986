/*
 * Runs the dice screen: it takes a roll from button to finished animation and swaps boards when
 * one is completed. Roll checks the stock and starts IERoll, which spends the die and has the map
 * apply the result before acting it out from the returned Move. The map holds the real state, and
 * the board view is only its picture, so Init replaces both together. The isRolling flag keeps a
 * second roll from starting while the first is still being shown.
 */
#include "events/dice/dice_event_ui_controller.h"

#include "core/audio_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/live/event_2day_data_manager.h"
#include "core/tool_helper.h"
#include "platform/clock.h"
#include "engine/rig.h"
#include "events/common/event_clock.h"
#include "events/dice/dice_event_controller.h"
#include "services/purchases/cooking_iap_button.h"
#include "services/purchases/purchase_listener.h"

namespace events {

using namespace engine;

namespace {

constexpr int FACES = 6;
constexpr float THROW_SECONDS = 1.2f;
// A hop waits 0.067 seconds, moves for 0.533 and turns idle 0.6 after the move began, so the piece
// has landed by then.
constexpr float CROUCH_SECONDS = 0.067f, HOP_SECONDS = 0.533f, STEP_SECONDS = 0.6f, SLIDE_SECONDS = 0.667f;
constexpr float PICK_UP_HEIGHT = 0.5f * UNIT, PICK_UP_SECONDS = 0.5f;
constexpr float PURCHASE_REFRESH_DELAY = 0.1f;

const PrefCounter& Stock(Die die) {
    return die == Die::Normal ? dice::NumberDice : dice::NumberDiceIAP;
}

/// The rotation is on and the configuration keeps the dice board in it, so a run of it is yet to come.
bool MayRunAgain() {
    const core::PlayerClassifyController& configuration = core::PlayerClassifyController::Instance();
    return configuration.event2Day.Value && configuration.diceEventData.active &&
           platform::LocalNow() < core::ToolHelper::ToDateTime(configuration.diceEventData.timeEnd);
}

}  // namespace

DiceEventUIController::DiceEventUIController(DiceEventController& event, DiceBoards boards)
    : EventPanel(DICE_LOOK), event(event), boards(std::move(boards)) {}

// Only builds the view and connects the buttons. The board itself comes in OnStart, through Init,
// which needs these objects.
void DiceEventUIController::OnCreate() {
    view = BuildDiceView(GetObject());
    BindFrame(view.frame);
    diceEventSpecialRewardsUI = GetObject().Add<DiceEventSpecialRewardsUI>(view.special);
    view.normalDiceButton->onClick.Connect(*this, [this] { OnRollTheNormalDice(); });
    view.iapDiceUseButton->onClick.Connect(*this, [this] { OnRollTheIAPDice(); });
    view.iapDicePurchaseButton->onPurchaseComplete.Connect(*this, [this] { BuyIAPDice(); });
}

void DiceEventUIController::OnStart() {
    Init();
    ShowTutorial();
}

void DiceEventUIController::CountdownTimeEvent() {
    if (event->SecondsLeft() <= 0) return OnHide();
    ShowCountdown(countdown::ThreeUnits(event->SecondsLeft()));
}

void DiceEventUIController::OnHide() {
    if (Close()) event->CheckNotification();
}

// Runs at the start and again after each completed board. The map must be chosen first, since the
// board view, the totals and the position of the piece are read from it.
void DiceEventUIController::Init() {
    event->CheckNotification();
    diceEventMap = DiceEventMap::Choose(boards);
    board = BuildBoardView(*view.mapTransform, *diceEventMap);
    view.ShowTotals(diceEventMap->Totals());
    ShowDiceCounts();
    diceEventSpecialRewardsUI->Init();
}

void DiceEventUIController::ShowTutorial() {
    if (dice::SecondTutorialShowed.Get() == 1) return;
    ShowTip("tip", view.normalDiceButton->GetObject(), CompleteTutorial);
}

void DiceEventUIController::CompleteTutorial() {
    dice::SecondTutorialShowed.Set(1);
}

void DiceEventUIController::ShowDiceCounts() {
    const int bought = dice::NumberDiceIAP.Get();
    view.numberRollLeftText->Set(dice::NumberDice.Get());
    view.numberDiceIAPText->Set(bought);
    // The buy and use buttons share one place on the screen, so exactly one of them is shown:
    // buying while the count is 0, rolling otherwise.
    SetActive(view.iapDicePurchaseButton, bought == 0);
    SetActive(view.iapDiceUseButton, bought > 0);
}

/// Bought dice belong to a run of the board: between runs the payment waits for the next one, whose start empties the
/// counts and whose buy button then takes it. During a run, or with no run to come, the start counts them as the
/// button would.
void DiceEventUIController::SettleUntakenPayments() {
    services::PurchaseListener::Instance().SettleUntaken(services::product::DICE, {.settle = [] {
        using services::Untaken;
        // While a run is on, or when none is to come, the pack is added here. Otherwise the
        // payment is left untaken.
        const bool runs = core::Event2DayDataManager::Instance().IsAvailable(core::TypeEvent2Day::DiceEvent);
        if (!runs && MayRunAgain()) return Untaken::Waits;
        dice::NumberDiceIAP.Add(DICE_IN_A_PACK);
        return Untaken::Given;
    }});
}

void DiceEventUIController::BuyIAPDice() {
    // The dice are counted at once and only the display waits, so closing the screen in between
    // costs the player nothing.
    dice::NumberDiceIAP.Add(DICE_IN_A_PACK);
    After(PURCHASE_REFRESH_DELAY, [this] { ShowDiceCounts(); });
}

void DiceEventUIController::CheatCount() {
    dice::NumberDice.Add(1);
    ShowDiceCounts();
}

// A press during a roll is ignored without a sound. An empty stock gives the error sound and a
// shake, and spends nothing.
void DiceEventUIController::Roll(Die die) {
    if (isRolling) return;
    if (Stock(die).Get() > 0) return void(Start(IERoll(die)));
    core::PlaySfx("error");
    Tweens().Shake(view.normalDiceButton->GetObject());
}

// The shown count drops as soon as the die is spent. A die won by this roll appears in it only at
// the end, through ShowDiceCounts, so the number does not give the result away.
Sequence DiceEventUIController::IERoll(Die die) {
    isRolling = true;
    core::PlaySfx("dice");
    Stock(die).Add(-1);
    (die == Die::Normal ? view.numberRollLeftText : view.numberDiceIAPText)->Set(Stock(die).Get());

    const int face = Random().Range(1, FACES + 1);
    const Ref<Rig> thrown = view.AddDie(die);
    // The rig has one clip per face, so the face must be drawn before the throw is played.
    thrown->Play(fmt::format("roll {}", face), false);
    // The die starts at its button and moves to its parent's origin, the tray.
    Tweens().Move(thrown->GetObject(), {}, THROW_SECONDS).Eased(Ease::Linear);
    // Applied before the first wait, so leaving the screen during the animation loses no result.
    // From here on, the map is already at the end of the move.
    const DiceEventMap::Move move = diceEventMap->Roll(face, die);
    co_await Seconds(THROW_SECONDS);

    // A 3 from cell 4 hops to 5, 6 and 7. A piece already on the last cell makes no hop.
    for (int cell = move.from + 1; cell <= move.landed; ++cell) {
        std::vector<BoardPoint> step(1, diceEventMap->Board().diceEventCells[cell].at);
        Sequence hop = IEHop(std::move(step), "hop");
        co_await hop;
    }
    if (move.completesBoard) {
        // The last cell's reward is already in the payout, so no icon flies here. This call
        // replaces the map, and the new board brings its own totals and counts.
        CompleteEvent();
    } else {
        Sequence connection = IEFollowConnection(move);
        co_await connection;
        PickUpReward(move.to);
        view.ShowTotals(diceEventMap->Totals());
        ShowDiceCounts();
    }
    // The die hangs under the tray rather than the board, so rebuilding the board does not remove
    // it.
    thrown->GetObject().Destroy();
    isRolling = false;
}

// The path is taken by value because a coroutine keeps its own copy across waits, whereas a
// reference would depend on the caller's object.
Sequence DiceEventUIController::IEHop(std::vector<BoardPoint> path, const char* sound) {
    board.playersPiece->Play("run", false);
    co_await Seconds(CROUCH_SECONDS);
    core::PlaySfx(sound);
    MovePiece(path, HOP_SECONDS);
    co_await Seconds(STEP_SECONDS);
    board.playersPiece->Play("idle", true);
}

// Compares the cells to tell a ladder from a snake. When they are equal, as for a bought die on a
// snake, nothing moves.
Sequence DiceEventUIController::IEFollowConnection(DiceEventMap::Move move) {
    const std::vector<BoardPoint> path = diceEventMap->Board().diceEventCells[move.landed].pathToCellConnected;
    if (move.to > move.landed) {
        Sequence climb = IEHop(path, "ladder");
        co_await climb;
    } else if (move.to < move.landed) {
        core::PlaySfx("snake");
        MovePiece(path, SLIDE_SECONDS);
        co_await Seconds(SLIDE_SECONDS);
    }
}

// The tween value counts legs, so each leg takes equal time whatever its length. With three path
// points, 1.25 is a quarter of the way from the first to the second. At 3 the leg is held to index
// 2, which puts the piece exactly on the last point. An empty path gives leg -1 and no movement.
void DiceEventUIController::MovePiece(const std::vector<BoardPoint>& path, float seconds) {
    Object& piece = board.playersPiece->GetObject();
    std::vector<Vec2> points{piece.position};
    for (const BoardPoint& point : path) points.push_back(ToVec2(point));
    const int legs = int(path.size());
    const auto place = [piece = Ref(piece), points, legs](float along) {
        const int leg = std::min(int(along), legs - 1);
        if (piece && leg >= 0) piece->At(Lerp(points[leg], points[leg + 1], along - float(leg)));
    };
    Tweens().Value(0, float(legs), seconds, place).Eased(Ease::Linear);
}

void DiceEventUIController::PickUpReward(int cell) {
    // Taking the icon out of the view makes a later landing on this cell return early. An icon
    // exists only for an entry in Rewards, so the search below finds one.
    const Ref<Object> icon = std::exchange(board.rewardObjects[cell], nullptr);
    if (!icon) return;
    const auto reward = std::ranges::find(diceEventMap->Rewards(), cell, &DiceEventCellSavedData::id);
    const Object& target = reward->diceAmount > 0   ? view.normalDiceButton->GetObject()
                           : reward->coinAmount > 0 ? *view.totalRewardGroup
                                                    : *view.totalRewardGroup->Parent();
    core::PlaySfx(reward->coinAmount > 0 ? "coin" : "star");
    icon->z = -1.5f;
    Tweens()
        .Jump(*icon, target.WorldPosition(), PICK_UP_HEIGHT, 1, PICK_UP_SECONDS)
        .Eased(Ease::Linear)
        .OnComplete([icon] { icon->SetActive(false); });
}

void DiceEventUIController::CompleteEvent() {
    // Must come before Init, which replaces the map and with it the totals to be shown.
    diceEventMap->ShowRewardPanel();
    Init();
}

}  // namespace events
