/*
 * Shows how a level of an event restaurant ended, on a strip of five levels with their states.
 * Both panels build the same kind of view and differ in the frame's animation and the buttons they
 * connect. Winning is written to the event store before the strip is read; losing writes nothing
 * there.
 */
#include "level/results/event_result_panels.h"

#include "core/data/event_data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/scene_names.h"

namespace level {
namespace {

using core::EventDataController;

constexpr int BLOCK_SIZE = 5;

std::vector<BlockLevel> BlockAround(const core::LevelData& level) {
    using State = BlockLevel::State;
    auto& store = EventDataController::Instance();
    // Integer division finds the start of the block: level 7 gives 6, for levels 6 to 10, while
    // level 5 gives 1, for levels 1 to 5.
    const int first = (level.id - 1) / BLOCK_SIZE * BLOCK_SIZE + 1;
    std::vector<BlockLevel> block;
    for (int id = first; id < first + BLOCK_SIZE; ++id) {
        // Passed is tested first, so a level with a state above 0 never shows as the next one.
        block.push_back({id, store.GetLevelState(level.chapter, id) > 0 ? State::Passed
                             : id == store.GetNextLevel(level.chapter)  ? State::Next
                                                                        : State::Locked});
    }
    return block;
}

}  // namespace

void EventWinPanelController::Init(int, int) {
    auto& levels = core::LevelDataController::Instance();
    levels.lastestPassedLevel = levels.currentLevel;
    // Has to come before `BlockAround`, which reads the state back, or the level just won would
    // not show as passed.
    EventDataController::Instance().SetLevelState(CurrentLevel().chapter, CurrentLevel().id, 1);

    const EventResultView eventView = BuildEventResultView(GetObject(), true, BlockAround(CurrentLevel()));
    eventView.frame.Dress();
    eventView.frame.Play("idle_1card", true);
    eventView.proceed->onClick.Connect(*this, [this] { OnClickContinue(); });
    Appear();
}

void EventWinPanelController::OnClickContinue() {
    if (BeginLeaving()) LeaveFor(core::scene::MAIN_MENU, EventAdPlace("bbq_win_panel"));
}

void EventLosePanel::Init(const std::string&, bool) {
    const EventResultView eventView = BuildEventResultView(GetObject(), false, BlockAround(CurrentLevel()));
    eventView.frame.Dress();
    eventView.frame.Play("idle_lose", true);
    eventView.proceed->onClick.Connect(*this, [this] { OnClickReplay(); });
    // The home button runs the inherited `OnClickUpgrade`, which leads to the main menu.
    eventView.home->onClick.Connect(*this, [this] { OnClickUpgrade(); });
    Appear();
}

void EventLosePanel::OnClickReplay() {
    const auto& store = EventDataController::Instance();
    // `PayForReplay` already ends in `BeginLeaving`, so it is not called again here.
    if (PayForReplay()) LeaveFor(store.GetGamePlayScene(store.currentChapter), EventAdPlace("bbq_lose_panel"));
}

}  // namespace level
