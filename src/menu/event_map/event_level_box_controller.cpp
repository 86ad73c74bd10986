/*
 * Shows an event stage's key count on its box and handles taps on it. A box that is not full
 * previews the coming reward; a full one plays its opening, destroys itself and leaves the payment
 * to the map above it.
 */
#include "menu/event_map/event_level_box_controller.h"

#include "core/data/event_data_controller.h"
#include "core/home_screen.h"
#include "menu/event_map/event_level_selector_controller.h"
#include "menu/event_map/event_reward_intro_controller.h"
#include "menu/event_map/event_stages.h"
#include "menu/progress.h"

namespace menu {

void EventLevelBoxController::OnCreate() {
    view = BuildKeyBoxView(GetObject());
    view.button->onClick.Connect(*this, [this] { OnClickBox(); });

    const EventStage stage = CurrentStage(chapter);
    isFull = stage.keys >= stage.shownEnd;
    view.keyCountText->Set(fmt::format("{}/{}", stage.keys, stage.shownEnd));
    if (isFull) view.box->Play("full", true);

    // A main restaurant's win may still be waiting to be credited.
    const core::LevelPtr won = Levels().lastestPassedLevel;
    if (won && !core::IsEventChapter(won->chapter)) return;
    // Reached for an event win or for none: the win is used up once the box has been created, so
    // later readers find null.
    Levels().lastestPassedLevel = nullptr;
    Levels().collectedGold = Levels().collectedRuby = 0;
}

void EventLevelBoxController::OnClickBox() {
    if (!isFull) return ShowPreview();
    // Never reset, so further taps during the opening cannot pay twice.
    if (std::exchange(hasClickOpenBox, true)) return;

    PlayOpening(view);
    // The box has to sit below an EventLevelSelectorController, as the result is used unchecked.
    auto& map = *GetObject().GetInParents<EventLevelSelectorController>();
    // Tied to this box: if the map is listed anew first, its new box is the one that pays.
    After(BOX_OPENING_SECONDS, [this, &map] {
        GetObject().Destroy();
        map.OnClickOpenLevelBox();
    });
}

void EventLevelBoxController::ShowPreview() {
    // Whole division drops the unfinished stage. With a highest level of 7 and stages of 5, one
    // stage is done and the reward asked for is that of level 10.
    const int stagesDone = core::EventDataController::Instance().GetHighestLevel(chapter) / EVENT_STAGE_LENGTH;
    const auto reward = StageReward((stagesDone + 1) * EVENT_STAGE_LENGTH);
    auto* home = engine::Find<core::HomeScreen>();
    if (!reward || !home) return;

    EventPreview preview{.ruby = reward->ruby, .energyMinutes = reward->energyMinutes};
    // The preview carries one total, so two items of 3 and 2 count as 5.
    for (const auto& item : reward->items) preview.items += item.itemQuantity;
    EventRewardIntroController::Spawn(preview, chapter, home->OverlayCanvas());
}

}  // namespace menu
