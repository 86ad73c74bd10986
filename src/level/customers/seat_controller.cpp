/*
 * Builds a seat's order bubble once, hidden, and then only resizes, recolours and animates it.
 * OpenBoard starts a new order, FitBoard shrinks the bubble as dishes go, and CloseBoard followed
 * by HideBoard puts it away. Height and patience meet in SetBoardHeight, which redraws the bar
 * because its length depends on the bubble's.
 */
#include "level/customers/seat_controller.h"

#include "level/level_art.h"
#include "level/level_scene.h"
#include "ui/kit.h"

namespace level {
namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 BOARD_AT{212, 222};
constexpr float BOARD_WIDTH = 184, SLOT_PITCH = 60, SLOT_X = -16, BAR_WIDTH = 24, BAR_MARGIN = 18;
constexpr float ONE_DISH_HEIGHT = 154;
/// The shares of patience above which the bar is green, and yellow.
constexpr float FULL_ABOVE = 0.5f, MIDDLE_ABOVE = 0.2f;
constexpr auto PAPER = engine::Color::Hex(0xfffdf4);

// One, two and three dishes give 154, 274 and 394; zero counts as one.
float BoardHeight(int dishes) {
    return ONE_DISH_HEIGHT + 2 * SLOT_PITCH * float(std::max(dishes, 1) - 1);
}

// The limits belong to the lower colour: exactly 0.5 is gold and exactly 0.2 is red, which agrees
// with the test for "Hurry" in UpdateWaitBar.
ui::Tone PatienceTone(float fill) {
    return fill > FULL_ABOVE ? ui::Tone::Green : fill > MIDDLE_ABOVE ? ui::Tone::Gold : ui::Tone::Red;
}

}  // namespace

void SeatController::OnCreate() {
    Object& board = GetObject().AddChild("order_board", BOARD_AT);
    board.z = layout::BUBBLE_Z;
    orderBoard = board;
    orderAnimator = board.Add<engine::Animator>(art::INTERFACE);
    orderAnimator->realTime = true;  // a tutorial may freeze the game to show a bubble that has only begun to open

    shadow = ui::Card(board, {4, -8}, {}, ui::Flat(ui::INK.Faded(0.22f), 32));
    paper = ui::Card(board, {}, {}, ui::Outlined(PAPER, 30)).Named("bubble");
    ui::Picture(board, "level/bubble_tail", {-BOARD_WIDTH / 2 - 5.5f, -14});
    barTrack =
        ui::Card(board, {BOARD_WIDTH / 2 - 25, 0}, {}, {ui::DEEP_SAND, ui::DEEP_SAND, BAR_WIDTH / 2, ui::INK, 4});
    frontBar = ui::Card(*barTrack, {}, {}).Named("patience_bar").Get<engine::Box>();
    // The slots sit at heights 120, 60, 0, -60 and -120, so slot 0 is the top one.
    for (int i = 0; i < SLOTS; ++i)
        productsPos[i] = board.AddChild("slot", {SLOT_X, SLOT_PITCH * float(SLOTS / 2 - i)});

    heartIcon = ui::Icon(*paper, "icons/heart", {-25, 0}, 58).GetObject().Anchored(engine::anchor::TOP_RIGHT);
    heartIcon->z = -1;
    ui::Animate(*heartIcon, "Pulse");
    tickIcon = ui::Card(board, {SLOT_X, 0}, {92, 92}, ui::Solid(ui::Tone::Green, 46));
    ui::Icon(*tickIcon, "icons/tick", {}, 64);
    board.SetActive(false);
}

// One dish takes slot 2, two take 1 and 3, three take 0, 2 and 4. The clamp keeps larger orders
// inside the array.
Object& SeatController::GetProductPos(int index, int total) const {
    // Every other slot, centred on the middle one.
    return *productsPos[std::clamp(SLOTS / 2 - (total - 1) + 2 * index, 0, SLOTS - 1)];
}

void SeatController::OpenBoard(int dishes) {
    isOpen = true;
    // A shrink still running from the last order would overwrite the new height.
    resizing.Kill();
    // Set before the height, which redraws the bar from this value.
    waitFill = 1;
    SetBoardHeight(BoardHeight(dishes));
    tickIcon->SetActive(false);
    orderBoard->SetActive(true);
    Play("Appear");
}

void SeatController::FitBoard(int dishes) {
    resizing.Kill();
    // Starts from the present height, so a shrink that interrupts another does not jump.
    resizing =
        Tweens().Value(paper->size.y, BoardHeight(dishes), 0.25f, [this](float height) { SetBoardHeight(height); });
}

// Only the first call plays the animation; the board stays active until HideBoard.
void SeatController::CloseBoard() {
    if (std::exchange(isOpen, false)) Play("Disappear");
}

void SeatController::HideBoard() {
    if (!isOpen) orderBoard->SetActive(false);
}

void SeatController::ShowTick() {
    tickIcon->SetActive(true);
    ui::Animate(*tickIcon, "Pop");
}

void SeatController::SetBoardHeight(float height) {
    paper->size = shadow->size = {BOARD_WIDTH, height};
    barTrack->size = {BAR_WIDTH, height - 2 * BAR_MARGIN};
    UpdateWaitBar(waitFill);
}

void SeatController::UpdateWaitBar(float fillAmount) {
    const bool wasLow = waitFill <= MIDDLE_ABOVE, isLow = fillAmount <= MIDDLE_ABOVE;
    // Played only when the limit is crossed, as this may run often and would otherwise restart the
    // animation.
    if (isOpen && isLow != wasLow) Play(isLow ? "Hurry" : "Idle");
    waitFill = engine::Clamp01(fillAmount);
    const float track = barTrack->size.y;
    // An empty bar keeps a height of 24, its own width, so its ends stay round. The shift holds
    // its foot at the bottom of the track: for one dish the track is 118, so half patience gives
    // height 71 at -23.5.
    const float height = engine::Lerp(BAR_WIDTH, track, waitFill);
    frontBar->GetObject().At(0, (height - track) / 2).Sized({BAR_WIDTH, height});
    frontBar->style = ui::Solid(PatienceTone(waitFill), BAR_WIDTH / 2);
    // The line above replaced the whole style, outline included.
    frontBar->style.outlineWidth = 4;
}

}  // namespace level
