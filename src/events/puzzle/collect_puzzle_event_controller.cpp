/*
 * Keeps the puzzle event's saved state: its end time, the count of won pieces, the lives and a
 * flag for each piece already unveiled. Starting a run clears the unveiled flags, and the panel
 * then asks TakeReveal which pieces to animate.
 */
#include "events/puzzle/collect_puzzle_event_controller.h"

#include "core/pref_keys.h"
#include "events/common/event_clock.h"
#include "events/common/event_keys.h"
#include "events/puzzle/collect_puzzle_panel_controller.h"

namespace events {

using platform::Prefs;
namespace pref = core::pref;

namespace {

constexpr EventButtonController::Keys KEYS{
    .start = "TimeStartCollectPuzzleEvent",
    .hasShow = pref::HAS_SHOW_COLLECT_PUZZLE,
    .hash = "pz_hash",
    .done = pref::PZ_DONE_EVENT,
    .count = pref::PZ_COUNT_LEVEL_PLAY,
    .firstTutorial = "pz_FirstTutorial",
};
constexpr const char* PZ_CLAIM_REWARD = "pz_claimReward";
constexpr const char* PZ_COUNT_LEVEL_LOSE = "pz_CountLevelLose";
constexpr int LIVES = 3;
// More than the sixteen pieces in play, so the reset in StartEvent covers each of them.
constexpr int REVEAL_KEYS = 20;

std::string RevealKey(int piece) {
    return fmt::format("DoneOpen_{}", piece);
}

}  // namespace

CollectPuzzleEventController::CollectPuzzleEventController()
    : BoxEventController(TypeEvent2Day::CollectPuzzle, KEYS, PUZZLE_LOOK, core::HomeSlot::CollectPuzzle,
                         PZ_CLAIM_REWARD, BOXES) {}

const core::CollectPuzzleDataController& CollectPuzzleEventController::Store() const {
    return core::CollectPuzzleDataController::Instance();
}

EventPanel& CollectPuzzleEventController::CreatePanel(Object& root) {
    return root.Add<CollectPuzzlePanelController>(*this);
}

void CollectPuzzleEventController::OnStart() {
    if (!Store().GetActiveEvent()) return;
    // Comes before IsDone is asked, so that a claim is looked for only if the event is still not
    // done after this check.
    CheckDoneEvent();
    if (!IsDone()) CheckClaimRewardPreCountLevel();
}

void CollectPuzzleEventController::StartEvent() {
    BoxEventController::StartEvent();
    // Flags left from an earlier run would make TakeReveal refuse those pieces, and they would
    // appear without being unveiled.
    for (int piece = 0; piece < REVEAL_KEYS; ++piece) Prefs().SetInt(RevealKey(piece), 0);
}

void CollectPuzzleEventController::OnIntroduce() {
    // Saves the moment of the end, not the length.
    StoreInstant(KEYS.hash, Now() + Store().GetTimeActive());
    Prefs().SetInt(KEYS.count, 1);  // the first piece is a gift
}

void CollectPuzzleEventController::OnJoin() {
    BoxEventController::OnJoin();
    Prefs().SetInt(PZ_COUNT_LEVEL_LOSE, LIVES);
}

bool CollectPuzzleEventController::TakeReveal(int piece) {
    // Asking also marks the piece, before its animation has played. A panel closed halfway
    // therefore does not unveil it again on the next visit.
    if (IsSet(RevealKey(piece))) return false;
    Prefs().SetInt(RevealKey(piece), 1);
    return true;
}

}  // namespace events
