/*
 * Drives the puzzle board: on opening it lays out the pieces, unveils the newly won ones one after
 * another and checks the boxes. ShowPieces sets the covers and returns the fresh pieces, which
 * IEReveal passes to Reveal. When a claim ends, the reward is paid at once, unless the count
 * completes a picture. Then Celebrate comes first, and the payment waits for its continue button.
 */
#include "events/puzzle/collect_puzzle_panel_controller.h"

#include "core/audio_controller.h"
#include "core/pref_keys.h"
#include "core/zones.h"
#include "engine/scroll_view.h"
#include "engine/single_touch.h"
#include "events/common/event_clock.h"
#include "events/common/event_keys.h"
#include "events/puzzle/collect_puzzle_event_controller.h"

namespace events {

using namespace engine;

namespace {

constexpr const char* HAS_SHOW_PICTURE = "HasShowPic1";
// A reveal takes LIFT_SECONDS plus TURN_SECONDS, 3 seconds in all, but the next starts after 1, so
// up to three overlap.
constexpr float REVEAL_GAP = 1, LIFT_SECONDS = 2, TURN_SECONDS = 1;
constexpr float LIFT_HEIGHT = 200, TURN_DEGREES = 300;
constexpr float CELEBRATION_SCALE = 1.25f, CELEBRATION_SECONDS = 1;
/// A second before the fill begins, and another before the bar moves.
constexpr float FILL_DELAY = 2;

void PlayLoud(const char* clip, float scale) {
    core::AudioController::Instance().PlaySfxBuff(clip, scale);
}

}  // namespace

CollectPuzzlePanelController::CollectPuzzlePanelController(CollectPuzzleEventController& puzzle)
    : BoxPanelController(puzzle, PUZZLE_LOOK, FILL_DELAY), puzzle(puzzle) {}

void CollectPuzzlePanelController::OnCreate() {
    GetObject().Add<SingleTouch>();
    view = BuildPuzzleView(GetObject(), Event().BoxCount());
    BindFrame(view.frame);
    view.previous->onClick.Connect(*this, [this] { ShowPicture(0, true); });
    view.next->onClick.Connect(*this, [this] { ShowPicture(1, true); });
    view.continueInImageReward->onClick.Connect(*this, [this] { ContinueOpenReward(); });
}

void CollectPuzzlePanelController::OnStart() {
    const int count = Event().Count();
    BindBar(view.bar, PUZZLE_PIECES);
    view.bar.countLevel->Set(fmt::format("{}/{}", count, PUZZLE_PIECES));
    // Elsewhere than in the first zone the board opens where it lies, on the first picture.
    if (platform::Prefs().GetInt(core::pref::ZONE_INDEX, core::NO_ZONE) == 0)
        ShowPicture(count >= PIECES_PER_PICTURE && IsSet(HAS_SHOW_PICTURE) ? 1 : 0, false);
    // ShowPieces runs to its end before the sequence starts, so the covers are in place when the
    // first piece lifts.
    Start(IEReveal(ShowPieces()));
    if (!Event().YieldsToOtherPopup()) CheckBoxes();
}

void CollectPuzzlePanelController::OnUpdate() {
    // Read again on each update, so the arrows follow the selection however it changed. With two
    // pictures, just one arrow shows at a time.
    SetActive(view.previous, view.pictures->Selected() > 0);
    SetActive(view.next, view.pictures->Selected() == 0);
    CountDown(countdown::Digital);
}

void CollectPuzzlePanelController::ShowPicture(int picture, bool glide) {
    // The page sound is kept for a glide to another picture; choosing the one already shown, or
    // jumping without a glide, is silent.
    if (glide && picture != view.pictures->Selected()) core::PlaySfx("page");
    view.pictures->Select(picture, glide);
}

std::vector<int> CollectPuzzlePanelController::ShowPieces() {
    const int count = Event().Count();
    std::vector<int> fresh;
    for (int i = 0; i < PUZZLE_PIECES; ++i) {
        // The test of the count has to come first: TakeReveal marks what it is asked about, and
        // would use up the reveal of a piece not yet won.
        const bool isFresh = i < count && puzzle->TakeReveal(i);
        if (isFresh) fresh.push_back(i);
        const PieceView& piece = view.pieces[i];
        // With a count of 5 and nothing fresh, pieces 0 to 4 are bare, piece 5 shows its socket
        // and the next-piece mark, and from 6 on socket and block show. A fresh piece keeps both
        // covers until Reveal removes them.
        piece.socket->SetActive(isFresh || i >= count);
        piece.block->SetActive(isFresh || i > count);
        piece.willOpen->SetActive(i == count);
        piece.open->SetActive(false);
    }
    return fresh;
}

Sequence CollectPuzzlePanelController::IEReveal(std::vector<int> pieces) {
    // Each where it lies: the board stays on the picture that it opened on.
    for (const int piece : pieces) {
        Reveal(piece);
        co_await Seconds(REVEAL_GAP);
    }
}

void CollectPuzzlePanelController::Reveal(int index) {
    // A copy, because the callbacks below capture it by value and run after this function has
    // returned.
    const PieceView piece = view.pieces[index];
    Object& block = *piece.block;
    PlayLoud("whoosh", 10);
    block.BringToFront();
    Tweens().Scale(block, 0.5f, LIFT_SECONDS);
    Tweens().Move(block, block.position + Vec2{0, LIFT_HEIGHT}, TURN_SECONDS);
    Tweens().Rotate(block, TURN_DEGREES, TURN_SECONDS);
    // The fade lasts as long as the shrinking and longer than the move and the turn, so its end is
    // the moment to bring in the face-up piece.
    Tweens().Fade(block, 0, LIFT_SECONDS).Eased(Ease::Linear).OnComplete([this, piece] {
        piece.open->Scaled(0).rotation = -TURN_DEGREES;
        piece.open->SetActive(true);
        Tweens().Rotate(*piece.open, 0, TURN_SECONDS);
        Tweens().Scale(*piece.open, 1, TURN_SECONDS).OnComplete([piece] {
            // Once the piece has landed, its socket and the flying copy go, and the picture
            // underneath shows in their place.
            piece.socket->SetActive(false);
            piece.open->SetActive(false);
            PlayLoud("place", 30);
        });
    });
}

bool CollectPuzzlePanelController::IsOnLastStretch() const {
    // Index 2, the third of four boxes: the last stretch starts when the count has passed that
    // box.
    constexpr int LAST_BUT_ONE = CollectPuzzleEventController::BOXES - 2;
    return Event().Count() > Event().Box(LAST_BUT_ONE).levelCount;
}

void CollectPuzzlePanelController::OnClaimEnds() {
    const int count = Event().Count();
    // A count of 12 pays straight away, while 8 celebrates picture 0 and 16 picture 1. Zero needs
    // its own test, since 0 % 8 is also 0 and would lead to picture -1.
    if (count <= 0 || count % PIECES_PER_PICTURE != 0) return Pay();
    // Pieces go on counting after the board is full.
    Celebrate(std::min(count / PIECES_PER_PICTURE, PUZZLE_PICTURES) - 1);
}

void CollectPuzzlePanelController::Celebrate(int picture) {
    // Lets OnStart open on the second picture from now on, once the count has reached 8.
    platform::Prefs().SetInt(HAS_SHOW_PICTURE, 1);
    view.completedPicture->picture = PuzzlePicture(picture);
    view.celebration->SetActive(true);
    ui::Confetti(*view.celebration, {});
    // The picture's parent is its mount, so frame and picture grow together.
    Object& mount = *view.completedPicture->GetObject().Parent();
    Tweens().Scale(mount, CELEBRATION_SCALE, CELEBRATION_SECONDS).RealTime().OnComplete([this] {
        ui::Confetti(*view.celebration, {});
        PlayLoud("fanfare", 2);
        // The button stays hidden until the growth ends. Its click is what calls Pay.
        SetActive(view.continueInImageReward, true);
    });
}

}  // namespace events
