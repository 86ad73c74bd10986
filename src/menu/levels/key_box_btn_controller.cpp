/*
 * Takes a key box from the arrival of a key to its reward. On creation IECollectKey plays the
 * flight of a key just won, if there is one, and only then lets the box be tapped. A tap on a box
 * with missing keys opens the preview, and a tap on a full one runs OpenBox. The payout is timed
 * on the level selector and not on the button, because the button is destroyed after opening.
 */
#include "menu/levels/key_box_btn_controller.h"

#include "core/audio_controller.h"
#include "core/home_screen.h"
#include "economy/rewards/reward.h"
#include "menu/effects.h"
#include "menu/levels/key_panel_controller.h"
#include "menu/levels/level_selector_controller.h"
#include "menu/progress.h"
#include "guidance/menu_tutorials/menu_overlays.h"

namespace menu {

using namespace engine;

namespace {

constexpr const char* LEGACY_FIRST_BOX = "key_box";
constexpr double IDLE_HINT_SECONDS = 10;
constexpr float KEY_FLIGHT_SECONDS = 0.25f;

bool HasJustGrantedKey(const core::LevelPtr& won, int chapter) {
    // There may be no level just won, and a key from another restaurant must not fly here.
    return won && won->chapter == chapter && won->IsJustGrantKey();
}

economy::Reward RewardOfBox(int keys) {
    if (keys == FIRST_BOX_KEYS) return {.ruby = FIRST_BOX_RUBIES};
    // The booster is drawn at the call, so calling again could give a different one.
    return {.ruby = BOX_RUBIES, .items = {{Levels().GetItemRandom(), 1}}};
}

void BlockHomeScreen(bool blocked) {
    if (auto* home = Find<core::HomeScreen>()) home->SetInputBlocked(blocked);
}

}  // namespace

bool KeyBoxBtnController::IsFirstBoxTutorialDue(int chapter) {
    AdoptLegacyTutorial(LEGACY_FIRST_BOX, tutorial::FIRST_BOX);
    // This relies on the level just won, which IECollectKey clears at its end, so it has to be
    // asked before that.
    return !IsTutorialDone(tutorial::FIRST_BOX) && HasJustGrantedKey(Levels().lastestPassedLevel, chapter) &&
           CurrentSegment(chapter).IsFull();
}

void KeyBoxBtnController::OnCreate() {
    view = BuildKeyBoxView(GetObject());
    view.button->onClick.Connect(*this, [this] { OnClickBox(); });
    instructionTime = Time().game;
    // Any press restarts the wait for the idle hint, not only one on the box.
    GetInput().onAnyPress.Connect(*this, [this](Vec2) { instructionTime = Time().game; });

    const Segment segment = CurrentSegment(chapter);
    totalKeys = segment.keys;
    totalLevels = ShownEnd(segment);
    Start(IECollectKey());
}

void KeyBoxBtnController::OnUpdate() {
    // The hand appears once, after ten seconds without a press. OnFilled is what allows it, so it
    // belongs to a box filled just now.
    if (!canInstruction || Time().game - instructionTime < IDLE_HINT_SECONDS || !WantsIdleHints()) return;
    canInstruction = false;
    view.hand->SetActive(true);
}

void KeyBoxBtnController::OnDisable() {
    // IECollectKey lifts the block on the home screen as its last step. When the button goes away
    // before that, the block is lifted here, or the screen could stay without input.
    if (isCollectingKey) BlockHomeScreen(false);
}

LevelSelectorController& KeyBoxBtnController::Selector() const {
    // The result is not checked: the button must sit below a level selector.
    return *GetObject().GetInParents<LevelSelectorController>();
}

void KeyBoxBtnController::ShowCount(int keys) {
    view.keyCountText->Set(fmt::format("{}/{}", keys, totalLevels));
}

Sequence KeyBoxBtnController::IECollectKey() {
    const core::LevelPtr won = Levels().lastestPassedLevel;
    const bool isKeyArriving = HasJustGrantedKey(won, chapter);
    isCollectingKey = true;
    view.button->SetInteractable(false);
    // The arriving key is already in totalKeys, so it is held back until it lands. With 3 of 7
    // keys the box shows 2/7 first.
    ShowCount(totalKeys - isKeyArriving);
    co_await Seconds(0.25);

    if (isKeyArriving) {
        Sequence flight = IEFlyKey(won->id);
        co_await flight;
        IsFull() ? OnFilled() : Selector().FocusCurrentLevel();
    }
    // Played after the flight, so the box does not look full before its last key is in.
    if (IsFull()) view.box->Play("full", true);
    isCollectingKey = false;
    view.button->SetInteractable(true);
    // Once forgotten, the same win sends no second key when the levels are listed again.
    Levels().lastestPassedLevel = nullptr;
    Levels().collectedGold = 0;
    BlockHomeScreen(false);
}

// Takes three seconds in all, with the new count showing after 2.25. The key starts at its level's
// button, or at the box if that level has no button in the list.
Sequence KeyBoxBtnController::IEFlyKey(int levelId) {
    const Ref<Rig> key = AddKey(GetObject());
    key->GetObject().z = -1;
    if (const LevelButton* button = Selector().Board().GetLevelBtn(levelId)) {
        SpawnSparkles(button->GetObject());
        key->GetObject().SetWorldPosition(button->KeyIcon().WorldPosition());
    }
    key->Play("FX_key", false);
    core::PlaySfx("star");
    co_await Seconds(1);

    key->Play("idle", true);
    Selector().Board().FocusBoxKey();
    // The key is a child of the box, so a slot in the box's own coordinates stays right while the
    // list scrolls.
    const Vec2 slot = GetObject().ToLocal(view.keySlot->GetObject().WorldPosition());
    Tweens().Move(key->GetObject(), slot, KEY_FLIGHT_SECONDS).Eased(Ease::Linear);
    co_await Seconds(KEY_FLIGHT_SECONDS);

    core::PlaySfx("key");
    key->GetObject().Destroy();
    view.keySlot->Play("FX_key_2", false);
    co_await Seconds(1);

    view.keySlot->Play("idle", true);
    Tweens().Punch(*view.keyCountPanel);
    ShowCount(totalKeys);
    co_await Seconds(0.75);
}

void KeyBoxBtnController::OnFilled() {
    if (auto* home = Find<core::HomeScreen>()) home->setIndexTab(core::home_tab::POPUP);
    AdoptLegacyTutorial(LEGACY_FIRST_BOX, tutorial::FIRST_BOX);
    // The first box gets its lesson, and later ones the idle hint, never both at once.
    canInstruction = !BeginTutorial(tutorial::FIRST_BOX);
    if (!canInstruction) guidance::MysteryBoxTutorialPanel::Spawn(view.button->GetObject());
}

void KeyBoxBtnController::OnClickBox() {
    if (isCollectingKey || hasClickOpenBox) return;
    if (IsFull()) return OpenBox();
    if (auto* home = Find<core::HomeScreen>())
        KeyPanelController::Spawn(Selector(), home->CameraCanvas(), totalKeys, totalLevels);
}

void KeyBoxBtnController::OpenBox() {
    hasClickOpenBox = true;
    canInstruction = false;
    PlayOpening(view);

    // No tap may list anew or change restaurant before the box has paid, or it could be opened a second time.
    BlockHomeScreen(true);
    LevelSelectorController& selector = Selector();
    const bool isLastBox = totalKeys == core::Data().GetTotalLevelsPerRestaurant(chapter);
    // The callback takes copies of the keys and the chapter, and holds the selector, so it needs
    // nothing from this button. It still runs if the button is gone by then.
    selector.After(BOX_OPENING_SECONDS, [&selector, isLastBox, keys = totalKeys, chapter = chapter] {
        BlockHomeScreen(false);
        // The last box of a restaurant pays nothing here and is left to the selector.
        if (isLastBox) return selector.OnClickOpenLevelBox();
        // The popup grants and saves in this frame, so the box and its reward land on the disk together.
        ForgetFilledBox(chapter);
        economy::ShowReward(RewardOfBox(keys),
                            {.onClose = selector.Guarded([&selector] { selector.OnClickOpenLevelBox(); })});
    });
    // Half a second longer than the payout's delay, so the open box is still there when the reward
    // comes up.
    GetObject().Destroy(BOX_OPENING_SECONDS + 0.5f);
}

}  // namespace menu
