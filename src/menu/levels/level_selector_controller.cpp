/*
 * Lays out a main restaurant's levels from its current segment, reacts to the board's selection
 * and buttons, and leads from a tap on Play to the kitchen scene. Init must run before the other
 * calls, because they work on the chapter it stores. Play either opens a helper panel or locks
 * itself and starts the hand-over, which pays the energy, settles the scene and boosters, saves
 * and leaves.
 */
#include "menu/levels/level_selector_controller.h"

#include "core/item_type.h"
#include "core/message_manager.h"
#include "menu/effects.h"
#include "menu/home/main_menu_controller.h"
#include "menu/levels/key_box_btn_controller.h"
#include "menu/levels/level_select_helper.h"
#include "menu/levels/tutorial_scenes.h"

namespace menu {

using core::Data;

namespace {

constexpr int REPLAY_STARS = 2;

/// The first restaurant teaches replaying: the level after its replay lesson waits for that lesson's second star.
int HoldAtReplayLesson(int chapter, int focus) {
    // Taking one from the focus compares the level before it with the lesson. While that lesson
    // has fewer than two stars the focus steps back onto it; any other focus passes unchanged.
    const bool isPastLesson = core::LevelId{chapter, focus - 1} == REPLAY_LESSON;
    return isPastLesson && Data().GetLevelState(chapter, REPLAY_LESSON.level) < REPLAY_STARS ? focus - 1 : focus;
}

void ChooseUnlimitedBoosters() {
    using namespace core::ItemType;
    for (const int itemId : {Anti_OverCook, Instant_Cook, AutoServe}) {
        // Boosters the player has already picked are skipped, so that none is added twice.
        if (Data().IsUnlimited(itemId) && !Levels().CheckItemActive(itemId)) Levels().AddItem(itemId);
    }
}

}  // namespace

void LevelSelectorController::OnCreate() {
    levelSelectPanel->SetActive(false);
    board = levelSelectPanel->Add<LevelBoard>(false);
    board->onSelected.Connect(*this, [this](const core::LevelData& level) { ShowDetailLevel(level); });
    board->View().playBtn->onClick.Connect(*this, [this] { OnClickPlay(); });
    board->View().findExtraJobBtn->onClick.Connect(*this, [this] { OnFindExtraJob(); });
}

void LevelSelectorController::Init(int chapterId) {
    chapter = chapterId;
    const Segment segment = CurrentSegment(chapter);
    const int end = ShownEnd(segment);
    // The comparison is with the listed end, not the segment's own. With 10 keys and a list that
    // has moved on to 20 this is false; it is true while a full segment is still the one shown.
    const bool isFull = segment.keys == end;
    const bool isRewarded = Data().HasRestaurantRewarded(chapter);
    board->Clear();  // a list hidden while it scrolled kept its rows
    // The box is left out only when the full segment is shown and the restaurant's reward has been
    // paid.
    LayOut(end, !isFull || !isRewarded, LevelToFocus(chapter, end));

    const core::LevelPtr& last = Levels().lastestPassedLevel;
    // A full list scrolls to its end, where the box waits. Otherwise a level just passed in this
    // restaurant is brought into view.
    if (isFull && !isRewarded) {
        board->FocusLevel(end);
    } else if (last && last->chapter == chapter) {
        board->FocusLevel(last->id);
    }
}

void LevelSelectorController::LayOut(int end, bool withBox, int focus) {
    levelSelectPanel->SetActive(true);
    board->LayOut<LevelBtnContainer>(chapter, end, withBox, HoldAtReplayLesson(chapter, focus));
}

void LevelSelectorController::HidePanel() {
    // Clearing is skipped while the list scrolls; Init clears those rows before it lays out new
    // ones.
    if (!board->IsScrolling()) board->Clear();
    levelSelectPanel->SetActive(false);
}

void LevelSelectorController::ShowDetailLevel(const core::LevelData& level) {
    const bool isFinished = Data().GetLevelState(level.chapter, level.id) == core::MAX_STARS;
    const bool isExtraJob = isFinished && Data().ExtraJobData.IsExtraJob(level.chapter, level.id);
    // A level with all its stars can be played again only for an extra job.
    board->SetPlayable(!isFinished || isExtraJob);
    board->View().extraJob->SetActive(isExtraJob);
}

void LevelSelectorController::OnClickOpenLevelBox() {
    const Segment segment = CurrentSegment(chapter);
    if (segment.IsLast()) return home.UnlockResAndCollectReward();

    // The segment still counts as the current one until a level beyond it has a star, so the next
    // segment's end is passed on here rather than asked for again.
    const int next = Data().GetNextLevel(chapter);
    LayOut(segment.nextEnd, true, next);
    board->FocusLevel(next);
}

void LevelSelectorController::OnFindExtraJob() {
    const int extraJob = Data().ExtraJobData.GetExtraJobId(chapter);
    const bool isReached = Data().GetHighestLevel(chapter) >= extraJob;
    isReached ? board->FocusLevel(extraJob) : FocusCurrentLevel();

    // An extra job beyond the player's highest level cannot be selected yet, so the level that
    // owes its key is chosen instead. If the wanted level has no button in the list, the key box
    // is opened when there is one.
    if (auto* button = board->GetLevelBtn(isReached ? extraJob : Data().GetFocusKeyLevel(chapter))) {
        button->OnSelectLevel();
    } else if (auto* box = KeyBox()) {
        box->OnClickBox();
    }
}

void LevelSelectorController::FocusCurrentLevel() {
    board->FocusLevel(Data().GetFocusKeyLevel(chapter));
    if (const core::LevelPtr level = Levels().currentLevel) {
        core::MessageManager::Instance().SendMessage(
            {core::CookingMessageType::OnFocusLevel, {level->chapter, level->id}});
    }
}

void LevelSelectorController::SelectKeyLevel() {
    if (auto* button = board->GetLevelBtn(Data().GetFocusKeyLevel(chapter))) button->OnSelectLevel();
}

KeyBoxBtnController* LevelSelectorController::KeyBox() const {
    return engine::Find<KeyBoxBtnController>();
}

void LevelSelectorController::OnClickPlay() {
    if (isLockUI || !board->CanPlay()) return;
    SpawnSparkles(board->View().playBtn->GetObject());
    // This path returns before the lock is set, so Play works again once the advice has been seen.
    if (LevelSelectHelper::CanShowHelper()) {
        LevelSelectHelper::OpenHelperPanel(home.CameraCanvas());
        home.setIndexTab(core::home_tab::LEVELS);
        return;
    }
    isLockUI = true;
    Start(IEHandOver(Levels().currentLevel));
}

engine::Sequence LevelSelectorController::IEHandOver(core::LevelPtr level) {
    co_await engine::Seconds(0.2);
    Levels().lastestPassedLevel = nullptr;
    Levels().collectedGold = 0;
    // Without enough energy the lock is released and the player stays on the list, with no
    // boosters charged and nothing saved by this hand-over.
    if (!TryPayEnergy()) {
        isLockUI = false;
        co_return;
    }

    // From here on the lock stays: the list is on screen until the loading scene replaces it.
    Levels().currentLevel = level;
    // The level was handed over as a parameter, so selecting another one during the short wait
    // does not change which is played.
    Data().currentChapter = level->chapter;
    const std::string scene = TakeSceneFor({level->chapter, level->id});
    // Unlimited boosters join the chosen items before these are charged. Saving comes after both
    // and after TakeSceneFor, so that free puddings and spent items are stored before the scene
    // changes.
    ChooseUnlimitedBoosters();
    Levels().ChargeItemsAtStart("level_selector");
    Data().SaveData(true);
    LeaveFor(scene);
}

}  // namespace menu
