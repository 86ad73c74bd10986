#include "level/customers/seat_controller.h"

#include "level/level_art.h"
#include "level/level_scene.h"
#include "ui/kit.h"

namespace level {
namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 BOARD_AT{176, 228};
constexpr float BOARD_WIDTH = 160, SLOT_PITCH = 54, BAR_WIDTH = 22, BAR_MARGIN = 18;
constexpr auto PAPER = engine::Color::Hex(0xfffdf4);

float BoardHeight(int dishes) {
    return 146 + 2 * SLOT_PITCH * float(std::max(dishes, 1) - 1);
}

ui::Tone PatienceTone(float fill) {
    return fill > 0.5f ? ui::Tone::Green : fill > 0.2f ? ui::Tone::Gold : ui::Tone::Red;
}

}  // namespace

void SeatController::OnCreate() {
    Object& board = GetObject().AddChild("order_board", BOARD_AT);
    board.z = layout::BUBBLE_Z;
    orderBoard = board;
    orderAnimator = board.Add<engine::Animator>(art::INTERFACE);
    orderAnimator->realTime = true;  // a tutorial may freeze the game to show a bubble that has only begun to open

    paper = ui::Card(board, {}, {}, ui::Outlined(PAPER, 30));
    ui::Picture(board, "level/bubble_tail", {-BOARD_WIDTH / 2 - 5.5f, -14});
    barTrack = ui::Card(board, {BOARD_WIDTH / 2 - 22, 0}, {}, {ui::DEEP_SAND, ui::DEEP_SAND, BAR_WIDTH / 2, ui::INK, 4});
    frontBar = ui::Card(*barTrack, {}, {}).Get<engine::Box>();
    for (int i = 0; i < SLOTS; ++i) productsPos[i] = board.AddChild("slot", {-14, SLOT_PITCH * float(SLOTS / 2 - i)});

    heartIcon = ui::Icon(*paper, "icons/heart", {-20, -6}, 58).GetObject().Anchored(engine::anchor::TOP_RIGHT);
    heartIcon->z = -1;
    ui::Animate(*heartIcon, "Pulse");
    tickIcon = ui::Card(board, {-14, 0}, {92, 92}, ui::Solid(ui::Tone::Green, 46));
    ui::Icon(*tickIcon, "icons/tick", {}, 64);
    board.SetActive(false);
}

Object& SeatController::GetProductPos(int index, int total) const {
    // Every other slot, centred on the middle one.
    return *productsPos[std::clamp(SLOTS / 2 - (total - 1) + 2 * index, 0, SLOTS - 1)];
}

void SeatController::OpenBoard(int dishes) {
    isOpen = true;
    resizing.Kill();
    waitFill = 1;
    SetBoardHeight(BoardHeight(dishes));
    tickIcon->SetActive(false);
    orderBoard->SetActive(true);
    Play("Appear");
}

void SeatController::FitBoard(int dishes) {
    resizing.Kill();
    resizing = Tweens().Value(paper->size.y, BoardHeight(dishes), 0.25f, [this](float height) { SetBoardHeight(height); });
}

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
    paper->size = {BOARD_WIDTH, height};
    barTrack->size = {BAR_WIDTH, height - 2 * BAR_MARGIN};
    UpdateWaitBar(waitFill);
}

void SeatController::UpdateWaitBar(float fillAmount) {
    waitFill = engine::Clamp01(fillAmount);
    const float track = barTrack->size.y;
    const float height = engine::Lerp(BAR_WIDTH, track, waitFill);
    frontBar->GetObject().At(0, (height - track) / 2).Sized({BAR_WIDTH, height});
    frontBar->style = ui::Solid(PatienceTone(waitFill), BAR_WIDTH / 2);
    frontBar->style.outlineWidth = 4;
}

}  // namespace level
