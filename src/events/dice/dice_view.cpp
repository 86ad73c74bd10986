/*
 * Builds the objects of the dice screen and returns handles to them, leaving the rules and the
 * button handlers to its callers. BuildDiceView lays out the lasting parts once: the board area,
 * the totals, the special rewards and the dice buttons. BuildBoardView fills the board area anew
 * for each board, and ShowTotals and ShowPrizes likewise clear their rows before drawing. Handles
 * to cleared objects must therefore be replaced or dropped.
 */
#include "events/dice/dice_view.h"

#include "engine/rig.h"
#include "services/purchases/cooking_iap_button.h"
#include "ui/pointing.h"

namespace events {

using namespace engine;
using ui::Tone;

namespace {

constexpr Vec2 BOARD_AT{-172, 38}, BOARD_SIZE{900, 640};
constexpr float SIDE_X = 456;
constexpr Vec2 SIDE_BUTTON{300, 108};
constexpr const char* BOUGHT_DIE = "events/dice/bought";

SpecialRewardsView AddSpecialRewards(Object& body) {
    Object& box = ui::Card(body, {SIDE_X, 108}, {316, 340}, ui::Outlined(ui::CREAM, 32)).Named("dice_rounds");
    ui::Label(box, "dice_rounds"_tr, {0, 138}, {290, 44}, ui::Body(30));
    // The chest picture is itself the collect button, so its icon can pulse while the button takes
    // the press.
    ui::KitButton& chest = ui::PictureButton(box, "dice_special", BoxPicture(GRANDEST_BOX), {0, 58}, {140, 130});
    // The chest is switched off until enough rounds are completed, and keeps its colours
    // meanwhile.
    chest.greysWhenOff = false;
    return {.specialRewardsObject = box,
            .chestIconObject = chest.icon->GetObject(),
            .prizes = box.AddChild("prizes", {0, -110}),
            .roundRequire = ui::Bar(box, {0, -32}, {250, 42}, Tone::Teal),
            .collectRewardButton = chest};
}

void AddDiceButtons(Object& body, DiceView& view) {
    constexpr Vec2 ROLL_AT{SIDE_X, -228}, BOUGHT_AT{SIDE_X, -348}, BADGE_OFFSET{140, 40};
    view.normalDiceButton =
        ui::PriceButton(body, "dice_roll", DICE_LOOK.icon, "dice_roll"_tr, ROLL_AT, Tone::Orange, SIDE_BUTTON);
    view.numberRollLeftText = ui::CountBadge(body, {}, ROLL_AT + BADGE_OFFSET);
    view.iapDiceUseButton =
        ui::PriceButton(body, "dice_roll_bought", BOUGHT_DIE, "dice_roll"_tr, BOUGHT_AT, Tone::Purple, SIDE_BUTTON);
    // The button is 80 narrower and moved 40 to the right, so its right edge stays in line with
    // the roll button and the freed space on the left holds the die.
    view.iapDicePurchaseButton = services::BuyButton(body, "dice_buy", services::product::DICE, BOUGHT_AT + Vec2{40, 0},
                                                     SIDE_BUTTON - Vec2{80, 0});
    // The "x5" is plain text and must be kept equal to DICE_IN_A_PACK. As a child of the buy
    // button, the picture is hidden along with it.
    AddPrize(view.iapDicePurchaseButton->GetObject(), {-150, 0}, 104).Show(BOUGHT_DIE, "x5");
    view.numberDiceIAPText = ui::CountBadge(body, {}, BOUGHT_AT + BADGE_OFFSET, Tone::Purple);
}

// Tests coins, then dice, and takes whatever remains as a booster, since a placed reward has just
// one of the three.
std::string PictureOf(const DiceEventCellSavedData& reward) {
    if (reward.coinAmount > 0) return "icons/coin";
    return reward.diceAmount > 0 ? DICE_LOOK.icon : economy::RewardPicture(reward.boosterId);
}

}  // namespace

// Returned hidden; the caller decides when to show it. The negative x scale mirrors the hand.
Object& AddDiceHint(Object& button) {
    Object& hint = button.AddChild("dice_hint");
    hint.z = -1;
    ui::Animate(
        *ui::SpeechBubble(hint, DICE_LOOK.Text("intro"), {-390, 40}, {520, 150}, ui::Tail::Right).GetObject().Parent(),
        "Bob");
    ui::AddHand(hint).GetObject().At(-20, -30).scale = {-1, 1};
    hint.SetActive(false);
    return hint;
}

void SpecialRewardsView::ShowPrizes(const std::vector<std::pair<std::string, std::string>>& picturesAndAmounts) const {
    prizes->DestroyChildren();
    const int count = int(picturesAndAmounts.size());
    // Up to three prizes stand 96 apart. Four would need more than the 292 available, so they move
    // to 73 apart, and their pictures shrink with the pitch.
    const float pitch = std::min(96.f, 292.f / float(count));
    for (int i = 0; i < count; ++i) {
        const auto& [picture, amount] = picturesAndAmounts[i];
        AddPrize(*prizes, {ui::RowX(i, count, pitch), 0}, pitch * 0.92f).Show(picture, amount);
    }
}

// The row grows to the right from the group's origin at a fixed pitch: three cards stand at 0, 104
// and 208, each 92 in size.
void DiceView::ShowTotals(const economy::Reward& totals) const {
    totalRewardGroup->DestroyChildren();
    float x = 0;
    for (const auto& [id, amount] : totals.Cards()) {
        AddPrize(*totalRewardGroup, {x, 0}, 92).Show(economy::RewardPicture(id), fmt::format("x{}", amount));
        x += 104;
    }
}

// The die belongs to the tray but is placed at the button it was thrown from, so moving it to
// local zero brings it onto the tray. The caller destroys it after the roll.
Rig& DiceView::AddDie(Die die) const {
    Rig& rig = diceRollToTransform->AddChild("die").Add<Rig>("die", die == Die::Normal ? "normal" : "bought");
    rig.GetObject().SetWorldPosition(
        (die == Die::Normal ? normalDiceButton : iapDiceUseButton)->GetObject().WorldPosition());
    return rig;
}

DiceView BuildDiceView(Object& root) {
    DiceView view{.frame = BuildEventFrame(root, DICE_LOOK, {.countdown = {SIDE_X + 8, 322}, .go = {128, -348}})};
    Object& body = *view.frame.mainLayer;
    view.mapTransform = body.AddChild("dice_board", BOARD_AT, BOARD_SIZE);
    Object& totals = ui::Card(body, {-328, -348}, {588, 112}, ui::Outlined(ui::CREAM, 32)).Named("dice_totals");
    ui::Label(totals, "dice_totals"_tr, {-208, 0}, {150, 96}, ui::Body(28));
    view.totalRewardGroup = totals.AddChild("totals", {-80, 0});
    view.special = AddSpecialRewards(body);
    AddDiceButtons(body, view);
    view.diceRollToTransform = body.AddChild("dice_tray", {SIDE_X, -112});
    view.diceRollToTransform->z = -1.5f;
    return view;
}

// Destroys the former icons and piece, so the caller must put the returned view in place of its
// old one.
BoardView BuildBoardView(Object& mapTransform, const DiceEventMap& map) {
    mapTransform.DestroyChildren();
    const auto& cells = map.Board().diceEventCells;
    ui::Picture(mapTransform, map.Board().picture);
    BoardView view;
    for (const DiceEventCellSavedData& reward : map.Rewards()) {
        // Collected rewards get no icon, so a board taken up again shows just what is left, and
        // PickUpReward finds nothing on those cells.
        if (reward.isCollected) continue;
        const Vec2 at = ToVec2(cells[reward.id].at) + Vec2{6, -6};
        view.rewardObjects[reward.id] = ui::Icon(mapTransform, PictureOf(reward), at, 72).GetObject();
    }
    // The piece stands at the stored position, which is the first cell on a new board.
    view.playersPiece = ui::Figure(mapTransform, "dice_piece", "idle", ToVec2(cells[map.Position()].at));
    view.playersPiece->GetObject().Named("dice_piece").z = -1.2f;
    return view;
}

}  // namespace events
