/*
 * A button fills in its picture, number and progress at once, then waits a moment before it shows
 * its key and selects itself if it is the board's focus. Taps and code select through the same
 * path: the subclass makes the level current, and only when that has worked does the board take it
 * and the button light up. Main and event levels differ in the hooks they override for progress,
 * key and loading.
 */
#include "menu/levels/level_button.h"

#include "menu/levels/level_board.h"
#include "menu/progress.h"

namespace menu {

void LevelButton::OnCreate() {
    view = BuildLevelButtonView(GetObject());
    view.button->onClick.Connect(*this, [this] {
        if (!canInteract) Tweens().Shake(view.cake->GetObject());
        OnSelectLevel();
    });
}

engine::Sequence LevelButton::DelayInit(int chapterId, int levelId) {
    chapter = chapterId;
    index = levelId;
    const LevelLook look = LookOf(chapter, index);
    canInteract = look != LevelLook::Locked;
    view.levelIndex->Set(index);
    view.cake->picture = PictureOf(look);
    ShowProgress(look);

    co_await engine::Seconds(0.1);
    // The list may have been cleared during the wait, and a doomed button must not select itself.
    if (GetObject().IsDoomed()) co_return;
    KeyIcon().SetActive(ShowsKey());
    if (index == Board().FocusLevelIndex()) OnSelectLevel();
}

void LevelButton::OnSelectLevel() {
    if (!canInteract) return;
    // A failed load can leave an earlier level current, so the result is compared with this button
    // before the board shows it.
    MakeCurrent();
    const core::LevelPtr level = Levels().currentLevel;
    if (!level || level->chapter != chapter || level->id != index) return;  // its configuration is missing

    Board().Select(*this, *level);
    view.focusFrame->SetActive(true);
    view.key->Play("shake", true);
    Tweens().Punch(view.cake->GetObject(), 0.25f, 0.35f);
}

void LevelButton::OnLostFocus() {
    view.focusFrame->SetActive(false);
    view.key->Play("idle", true);
}

int LevelButton::Stars() const {
    return core::RestaurantStore::Of(chapter).GetLevelState(chapter, index);
}

LevelBoard& LevelButton::Board() const {
    return *GetObject().GetInParents<LevelBoard>();
}

void LevelBtnController::ShowProgress(LevelLook look) {
    const int stars = Stars();
    // An extra job takes the place of the star row, and only a level with all its stars can show
    // one.
    const bool isExtraJob = stars == core::MAX_STARS && core::Data().ExtraJobData.IsExtraJob(Chapter(), Index());
    view.extraJob->SetActive(isExtraJob);
    view.starRow->SetActive(!isExtraJob);
    view.starRow->alpha = look == LevelLook::Locked ? 0.45f : 1.f;
    for (int i = 0; i < core::MAX_STARS; ++i) view.stars[i]->picture = StarPicture(i < stars);
}

bool LevelBtnController::ShowsKey() const {
    // A locked level hides its key although it is still to be won. DelayInit sets canInteract
    // before it asks.
    return canInteract && !core::Data().IsKeyGranted(Chapter(), Index());
}

void LevelBtnController::MakeCurrent() const {
    Levels().LoadLevel(Chapter(), Index());
}

void EventLevelBtnController::MakeCurrent() const {
    if (core::LevelPtr level = Levels().GetEventLevelData(Chapter(), Index())) Levels().currentLevel = level;
}

}  // namespace menu
