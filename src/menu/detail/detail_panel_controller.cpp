/*
 * Runs the restaurant window: opening and closing it, switching between the level list and the two
 * upgrade tabs, and playing the tabs' unlocking once. The controller's own object holds a
 * ReusedPanel that is hidden and shown, so its sequences can go on while the window is closed.
 * Opening and closing share one transition handle, and starting either stops the other. SelectTab
 * is the common step behind each tab: it tells the home screen, moves the highlight and empties
 * the upgrade page before new content goes in. Tutorials and hints reach the buttons through
 * FindControl.
 */
#include "menu/detail/detail_panel_controller.h"

#include "core/audio_controller.h"
#include "core/ui_controller.h"
#include "economy/ads/free_coin_panel_controller.h"
#include "economy/upgrades/ingredient_upgrade_controller.h"
#include "economy/upgrades/machine_upgrade_controller.h"
#include "menu/dialog.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/popup_chains.h"
#include "menu/levels/key_box_btn_controller.h"
#include "menu/levels/level_select_helper.h"
#include "menu/levels/level_selector_controller.h"
#include "platform/preferences.h"
#include "guidance/menu_tutorials/menu_overlays.h"

namespace menu {

using namespace engine;
using core::Data;
using platform::Prefs;
namespace home_tab = core::home_tab;

namespace {

// Set to 1 when the unlocking starts, so that it plays once for a given set of preferences.
constexpr const char* TABS_UNLOCK_SHOWN = "HasDisableLocker";
constexpr const char* LEGACY_REPLAY_TUTORIAL = "level6_2_tut";
constexpr float CLOSE_SECONDS = 0.25f;
constexpr float LOCK_FADE_SECONDS = 0.8f;

// Gives null both for a missing component and for an inactive object, so callers can take a result
// as something to point at.
Object* IfShown(Component* component) {
    return component && component->GetObject().IsActive() ? &component->GetObject() : nullptr;
}

}  // namespace

DetailPanelController& DetailPanelController::Create(MainMenuController& home) {
    return ui::AddPanel<DetailPanelController>(home.CameraCanvas(), "restaurant_window", home);
}

void DetailPanelController::OnCreate() {
    // The panel is a child that hides itself on creation; this object stays as it is. The back key
    // ends up in CloseWindow, like the close button.
    panel = ui::AddPanel<ReusedPanel>(GetObject(), "detail_panel", [this] { CloseWindow(); });
    view = BuildDetailPanelView(panel->GetObject());
    levelSelectorController = GetObject().Add<LevelSelectorController>(home, *view.levelPage);

    view.close->onClick.Connect(*this, [this] { CloseWindow(); });
    view.btnCheat->onClick.Connect(*this, [this] { CheatKey(); });
    view.levels.button->onClick.Connect(*this, [this] { OnClickLevelSelect(); });
    view.ingredients.button->onClick.Connect(*this, [this] { OnClickIngredientUpgrade(); });
    view.machines.button->onClick.Connect(*this, [this] { OnClickMachineUpgrade(); });
}

void DetailPanelController::OpenDetailPanel(int panelIndex) {
    // Set at once rather than when the panel appears, so a close during the opening delay is
    // accepted.
    isOpen = levelSelectShowed = true;
    SetUpLocker();
    SetActive(view.btnCheat, Data().IsTestUser());
    GetObject().BringToFront();
    core::UIController::Instance().PushUitoStack(*panel);
    RunReplayTutorial();

    // Drops a closing that is still waiting. Its last steps would hide the level list and empty
    // the upgrade page under the window just reopened.
    transition.Stop();
    transition = Start(IEOpen(panelIndex));
    home.SetHideUI();
    EndSessionPopups();
}

void DetailPanelController::RunReplayTutorial() {
    AdoptLegacyTutorial(LEGACY_REPLAY_TUTORIAL, tutorial::REPLAY_FOR_KEY);
    const auto [chapter, level] = REPLAY_LESSON;
    // Due when the lesson's chapter is current, its key focus is on the lesson's level and that
    // level's state is exactly 1. BeginTutorial comes second in the test below, so it is not
    // called before the lesson is due.
    const bool isDue = Data().currentChapter == chapter && Data().GetFocusKeyLevel(chapter) == level &&
                       Data().GetLevelState(chapter, level) == 1;
    if (!isDue || !BeginTutorial(tutorial::REPLAY_FOR_KEY)) return;
    guidance::Level6_2TutorialPanel::Spawn();
    home.setIndexTab(home_tab::POPUP);
}

Sequence DetailPanelController::IEOpen(int panelIndex) {
    co_await Seconds(0.1);
    view.restaurantName->Set(NameOf(Data().currentChapter));
    // The dots tell what could be afforded as the window opened.
    view.ingredients.notice->SetActive(CanClickTab() &&
                                       economy::IngredientUpgradeController::IsIngredientUpgradeAvailable());
    view.machines.notice->SetActive(CanClickTab() && economy::MachineUpgradeController::IsMachineUpgradeAvailable());
    // Clears a list left from the last use before the panel shows; OnClickLevelSelect fills it
    // again if the level tab is chosen.
    levelSelectorController->HidePanel();
    panel->Open();
    // While the upgrade tabs are locked, each index leads to the level list. Once they are open,
    // an index that is neither LEVELS nor INGREDIENTS opens the machines.
    if (panelIndex == home_tab::LEVELS || !CanClickTab()) {
        OnClickLevelSelect();
    } else {
        OpenUpgradeTab(panelIndex == home_tab::INGREDIENTS ? home_tab::INGREDIENTS : home_tab::MACHINES);
    }
}

void DetailPanelController::CloseWindow() {
    // Reads and clears the flag in one step, so a second close, from the button or the back key,
    // does nothing and cannot restart the animation.
    if (!std::exchange(isOpen, false)) return;
    home.setIndexTab(home_tab::HOME);
    transition.Stop();
    transition = Start(IEClose());
    home.SetShowUI();
}

Sequence DetailPanelController::IEClose() {
    SetActiveGold(false);
    core::UIController::Instance().PopUiOutStack(*panel);
    panel->Close(CLOSE_SECONDS, ui::Fate::Hide);
    // The content is cleared only after the closing animation, or the window would empty while
    // still on screen. The free gold offer comes last, when the window has gone.
    co_await Seconds(CLOSE_SECONDS);
    levelSelectorController->HidePanel();
    view.upgradePage->DestroyChildren();
    OfferFreeGold();
}

void DetailPanelController::OfferFreeGold() {
    // Needs a level just passed and a restaurant with a positive number, and is made at most once
    // by this controller.
    if (!Levels().lastestPassedLevel || Data().currentChapter <= 0 || hasShowFreeCoin) return;
    if (!economy::FreeCoinPanelController::TryOffer(home.OverlayCanvas())) return;
    home.setIndexTab(home_tab::POPUP);
    // Set only after an offer was really made, so a refused TryOffer can be repeated at the next
    // close.
    hasShowFreeCoin = true;
}

// ---- Tabs

bool DetailPanelController::CanClickTab() {
    return gate::UPGRADE_TABS.IsPassed();
}

// Does what the tabs share and leaves the upgrade page empty; the caller then fills the list or
// spawns an upgrade tab. The gold bar slides in for the upgrade tabs and out for the level list.
void DetailPanelController::SelectTab(int tab) {
    home.setIndexTab(tab);
    view.levels.selected->SetActive(tab == home_tab::LEVELS);
    view.ingredients.selected->SetActive(tab == home_tab::INGREDIENTS);
    view.machines.selected->SetActive(tab == home_tab::MACHINES);
    view.upgradePage->DestroyChildren();
    SetActiveGold(tab != home_tab::LEVELS);
}

void DetailPanelController::OnClickLevelSelect() {
    SelectTab(home_tab::LEVELS);
    levelSelectorController->Init(Data().currentChapter);
}

void DetailPanelController::OnClickIngredientUpgrade() {
    OpenUpgradeTab(home_tab::INGREDIENTS);
}

void DetailPanelController::OnClickMachineUpgrade() {
    OpenUpgradeTab(home_tab::MACHINES);
}

void DetailPanelController::OpenUpgradeTab(int tab) {
    // A tap on a locked tab ends here, with the present tab left as it was.
    if (!CanClickTab()) return;
    SelectTab(tab);
    levelSelectorController->HidePanel();
    if (tab == home_tab::INGREDIENTS) {
        // Must follow SelectTab, which destroys the page's children and would take a tab spawned
        // earlier with them.
        economy::IngredientUpgradeController::Spawn(*view.upgradePage);
    } else {
        economy::MachineUpgradeController::Spawn(*view.upgradePage);
    }
}

void DetailPanelController::SetActiveGold(bool shown) {
    // Ends a slide still under way, so that two tweens do not pull the bar in opposite directions.
    goldSlide.Kill();
    goldSlide = Tweens().Move(*view.panelGold, shown ? GOLD_BAR_IN : GOLD_BAR_OUT, 0.5f).Eased(Ease::InOutBack);
}

// Draws the two upgrade tabs in one of three ways. Gate not passed: covered, and nothing more.
// Gate passed with the preference at 0: covered at first, then uncovered by IEUnlockTabs. Gate
// passed with the preference at 1: plain from the start.
void DetailPanelController::SetUpLocker() {
    // Redrawing now would put the covers and captions out of step with the running animation.
    if (unlocking.IsRunning()) return;
    const bool isUnlockDue = CanClickTab() && Prefs().GetInt(TABS_UNLOCK_SHOWN) == 0;
    const bool looksLocked = !CanClickTab() || isUnlockDue;
    for (const TabView* tab : {&view.ingredients, &view.machines}) {
        tab->locker->SetActive(looksLocked);
        tab->lockCaption->SetActive(looksLocked);
        tab->icon->SetActive(!looksLocked);
        tab->caption->SetActive(!looksLocked);
    }
    if (!isUnlockDue) return;
    // Written before the animation starts, so one that is cut short is not played again; the next
    // fresh window draws the tabs open.
    Prefs().SetInt(TABS_UNLOCK_SHOWN, 1);
    unlocking = Start(IEUnlockTabs());
}

// Takes 2.6 seconds: 1 of waiting, 0.8 while the covers fade and 0.8 while their captions do.
Sequence DetailPanelController::IEUnlockTabs() {
    // Copies of the views, kept by the sequence across its waits; their references still lead to
    // the same objects.
    const std::array tabs{view.ingredients, view.machines};
    co_await Seconds(1);
    core::PlaySfx("unlock");
    // CloseWindow does not stop this sequence, so the window may have been closed during the first
    // second.
    if (isOpen) guidance::ToolPanelTutorial::Spawn();
    for (const TabView& tab : tabs) Tweens().Fade(*tab.locker, 0, LOCK_FADE_SECONDS);
    co_await Seconds(LOCK_FADE_SECONDS);
    for (const TabView& tab : tabs) {
        tab.locker->SetActive(false);
        tab.icon->SetActive(true);
        // The caption is a child of the icon and would appear with it, over the lock caption that
        // is still fading in nearly the same place.
        tab.caption->SetActive(false);
        Tweens().Punch(*tab.icon);
        Tweens().Fade(*tab.lockCaption, 0, LOCK_FADE_SECONDS);
    }
    co_await Seconds(LOCK_FADE_SECONDS);
    for (const TabView& tab : tabs) {
        tab.lockCaption->SetActive(false);
        tab.caption->SetActive(true);
    }
}

// ---- For upgrades, tutorials and developers

void DetailPanelController::OnClickPlay() {
    // Whoever presses Play for the player does it once, so the tap waits for the list rather than being dropped.
    Start(IEPressPlay());
}

Sequence DetailPanelController::IEPressPlay() {
    // An inactive level page ends the wait at once, as its list may never become playable.
    co_await Until([this] { return !view.levelPage->IsActive() || levelSelectorController->Board().CanPlay(); });
    levelSelectorController->OnClickPlay();
}

void DetailPanelController::OnClickBox() {
    if (auto* box = levelSelectorController->KeyBox()) box->OnClickBox();
}

bool DetailPanelController::CanUpgradeMachine() const {
    return LevelSelectHelper::CanUpgradeMachine();
}

bool DetailPanelController::CanUpgradeIngredients() const {
    return LevelSelectHelper::CanUpgradeIngredients();
}

// Null means the control is missing or inactive at this moment, so the answer has to be asked for
// again after the window changes.
Object* DetailPanelController::FindControl(Control control) {
    const LevelBoard& board = levelSelectorController->Board();
    switch (control) {
        case Control::Play:
            return IfShown(board.View().playBtn.Get());
        case Control::KeyBox:
            return IfShown(levelSelectorController->KeyBox());
        case Control::SelectedLevel:
            return IfShown(board.CurrentLevelBtn());
        case Control::LevelsTab:
            return IfShown(view.levels.button.Get());
        case Control::IngredientsTab:
            return IfShown(view.ingredients.button.Get());
        case Control::MachinesTab:
            return IfShown(view.machines.button.Get());
        case Control::Close:
            return IfShown(view.close.Get());
    }
    return nullptr;
}

Object* DetailPanelController::IdleHintTarget() {
    // On a tab other than MACHINES, the ingredients decide.
    const bool canUpgrade = home.TabIndex() == home_tab::MACHINES ? CanUpgradeMachine() : CanUpgradeIngredients();
    const auto* tab = Find<economy::UpgradeTab>();
    // Without an affordable upgrade and an active upgrade button, the hint goes to the levels tab,
    // which can itself be null when it is not shown.
    return canUpgrade && tab && tab->UpgradeBtn().IsActive() ? &tab->UpgradeBtn() : FindControl(Control::LevelsTab);
}

void DetailPanelController::CheatKey() {
    const core::LevelPtr level = Levels().currentLevel;
    if (!level || core::IsEventChapter(level->chapter)) return;
    Data().SetLevelState(level->chapter, level->id, Data().GetLevelState(level->chapter, level->id) + 1);
    // Opens the level tab again, which runs the list's Init with the new state in place.
    OnClickLevelSelect();
}

}  // namespace menu
