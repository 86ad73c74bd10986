/*
 * Drives the menus for playtest scripts: reaching the home screen, closing popups and opening a
 * restaurant's level list. The popup loops share one path: take the last panel found as the top
 * one, let `Dismiss` retry `TryClose` on it, and throw what `Stuck` builds if it stays open. They
 * differ in where they stop: at a home screen with no panel, at a named thing that can be tapped,
 * or at a level list. The progress step at the end marks the menu lessons of passed levels as
 * begun.
 */
#include <fmt/ranges.h>

#include "core/data/data_controller.h"
#include "core/home_screen.h"
#include "core/scene_controller.h"
#include "core/scene_names.h"
#include "core/ui_controller.h"
#include "menu/levels/tutorial_scenes.h"
#include "menu/progress.h"
#include "playtest/progress.h"
#include "playtest/script.h"

namespace playtest {
namespace {

namespace scene = core::scene;

// Counts passes of a popup loop, not popups, since a pass that only waits for a closing panel uses
// one up too. `SettleHome` goes on after the last pass to its wait for the zones button; the other
// two loops throw.
constexpr int MAX_POPUPS = 40;
constexpr double SETTLE_SECONDS = 0.5;
// With a settle wait of 0.5 s after each failed try, 16 tries give a popup about 8 seconds to
// start listening.
constexpr int CLOSING_ATTEMPTS = 16;

// This holds whenever no load is running, so also when none has begun. A caller that expects a
// change of scene has to make sure that it has started.
void WaitForSceneChange(Driver& driver) {
    driver.WaitUntil([] { return !core::SceneController::Instance().IsLoading(); }, "the end of loading");
}

/// Arrives as if from the map of zones, which is the one arrival that opens nothing by itself.
void EnterHomeQuietly(Driver& driver) {
    // The login screen is waited for, not loaded. The re-login screen will do as well, since the
    // same button is tapped on both.
    if (driver.SceneName() != scene::LOGIN && driver.SceneName() != scene::RE_LOGIN)
        driver.WaitUntil([&] { return driver.SceneName() == scene::LOGIN; }, "the login screen");
    driver.Tap("play");
    driver.Step(2);
    // Until level 1_1 is passed, the play button need not lead to the main menu. The scene it does
    // lead to may finish loading first, and is then replaced.
    if (!core::LevelId{1, 1}.IsPassed()) {
        WaitForSceneChange(driver);
        if (driver.SceneName() != scene::MAIN_MENU) core::SceneController::Instance().LoadScene(scene::MAIN_MENU, true);
    }
    driver.WaitUntil([] { return engine::Find<core::HomeScreen>() != nullptr; }, "the home screen");
    // These two values make the arrival look like one from the map. They need the home screen to
    // be there already, hence the wait before them.
    core::Data().currentChapter = -1;
    core::Data().SetStateGame(core::PlayStateScene::changeScene);
}

/// By the back key or its close button. Returns false when neither did anything.
bool TryClose(Driver& driver, const engine::Ref<ui::Panel>& panel) {
    // The back key acts on the top of the UI stack, which need not be `panel`, so success is
    // judged by that top panel. The reference is taken before the key press; afterwards an empty
    // one counts as closed.
    if (core::UIController::Instance().StackLenght() > 0) {
        const engine::Ref<ui::Panel> top = core::UIController::Instance().GetCurrentUi();
        driver.Back();
        driver.Step(2);
        if (!top || !top->IsOpen()) return true;
    }
    // A tap counts as success without a look at whether the panel closed: the popup loops search
    // for panels again on their next pass.
    for (const char* name : {"close", "detail_close"}) {
        if (const auto point = driver.Reach(name)) return driver.TapAt(*point), true;
    }
    // With nothing left to press, a panel that went away by itself still counts as closed.
    return !panel || !panel->IsOpen();
}

/// Returns false when a player could not close it.
bool Dismiss(Driver& driver, const engine::Ref<ui::Panel>& panel) {
    // A popup may take its time before it listens: a reward still counting up, a hint still fading in.
    for (int attempt = 0; attempt < CLOSING_ATTEMPTS; ++attempt) {
        if (TryClose(driver, panel)) return true;
        driver.Wait(SETTLE_SECONDS);
    }
    return false;
}

/// A popup that a player could not get past stops the script: no command takes it away.
Failure Stuck(Driver& driver, const engine::Ref<ui::Panel>& panel) {
    // The failure is returned, not thrown, so that the `throw` stands at the call. The list of
    // names shows the writer of a script what could have been tapped instead.
    return Failure(fmt::format("{} has no close button and ignores the back key; one can tap: {}",
                               panel ? panel->GetObject().name : "a popup", fmt::join(driver.TappableNames(), " ")));
}

void SettleHome(Driver& driver) {
    WaitForSceneChange(driver);
    const engine::Ref<core::HomeScreen> home = engine::Find<core::HomeScreen>();
    Require(bool(home), "the scene is {}, not the home screen", driver.SceneName());
    for (int popup = 0; popup < MAX_POPUPS; ++popup) {
        // The result is ignored: a reward that runs longer does not fail the script, it only stops
        // holding up this pass.
        driver.StepUntil([&] { return !home->IsRewarding(); }, 8);
        driver.Wait(SETTLE_SECONDS);
        // Set again on each pass and before `Dismiss`, whose first try is the back key.
        core::UIController::Instance().CanBack = true;
        const auto panels = engine::FindAll<ui::Panel>();
        if (panels.empty()) break;
        // A panel already on its way out is left alone, and the next pass looks again after its
        // waits.
        if (!panels.back()->IsClosing() && !Dismiss(driver, panels.back())) throw Stuck(driver, panels.back());
    }
    // Both calls come before the wait below, which ends only when the zones button can be reached.
    home->SetInputBlocked(false);
    home->SetShowUI();
    driver.WaitUntil([&] { return driver.Reach("zones").has_value(); }, "a home screen with nothing over it");
    driver.Wait(SETTLE_SECONDS);
}

void DismissUpTo(Driver& driver, const std::string& name) {
    WaitForSceneChange(driver);
    for (int popup = 0; popup < MAX_POPUPS; ++popup) {
        // The target is looked for before anything is closed, so a popup that does not cover it
        // stays open. With no target and no panel, the pass has simply waited.
        if (driver.StepUntil([&] { return driver.Reach(name).has_value(); }, 4)) return;
        const auto panels = engine::FindAll<ui::Panel>();
        if (!panels.empty() && !Dismiss(driver, panels.back())) throw Stuck(driver, panels.back());
    }
    throw Failure("the popups never gave way to " + name);
}

/// Some chains end with a level list, others with the bare home screen, from which the player opens a restaurant.
void DismissUpToLevelList(Driver& driver) {
    // The home screen is awaited first, because the end of loading alone would also hold before
    // the change of scene had begun.
    driver.WaitUntil([] { return engine::Find<core::HomeScreen>() != nullptr; }, "the home screen");
    WaitForSceneChange(driver);
    for (int popup = 0; popup < MAX_POPUPS; ++popup) {
        const auto hasPanel = [] { return engine::Find<ui::Panel>() != nullptr; };
        // No panel within this time means that the chain of popups has ended on the bare home
        // screen.
        if (!driver.StepUntil(hasPanel, 4)) {
            driver.WaitUntil([&] { return driver.Reach("zones").has_value(); }, "a home screen with its buttons");
            return;
        }
        driver.Wait(SETTLE_SECONDS);
        const auto panels = engine::FindAll<ui::Panel>();
        // The level list must be the only panel. With a popup over it there are two, and the last
        // one is closed first; the settle wait above lets such a popup appear before the count.
        if (panels.size() == 1 && driver.IsVisible("level_list")) return;
        if (!panels.empty() && !panels.back()->IsClosing() && !Dismiss(driver, panels.back()))
            throw Stuck(driver, panels.back());
    }
    throw Failure("the popups never gave way to a level list or the home screen");
}

// The level handed in is ignored. The step asks which levels are passed at the moment it runs, so
// that progress has to be recorded before it.
const ProgressStep MENU_TUTORIALS([](core::LevelId) {
    for (const menu::TutorialScene& lesson : menu::TutorialScenes()) {
        if (lesson.level.IsPassed()) menu::BeginTutorial(lesson.id);
    }
    // This one gate covers two lessons.
    if (menu::gate::FIRST_BOX.IsPassed()) {
        menu::BeginTutorial(menu::tutorial::FIRST_STEPS);
        menu::BeginTutorial(menu::tutorial::FIRST_BOX);
    }
    if (menu::REPLAY_LESSON.IsPassed()) menu::BeginTutorial(menu::tutorial::REPLAY_FOR_KEY);
});

const Command HOME("home", "",
                   "set-up: from a fresh start, or on the home screen, closes popups by the back key or their close "
                   "buttons, and ends the greeting popups, to a home screen with no popup",
                   [](Driver& driver, Arguments&) {
                       // The main menu and the loading scene need no login: `SettleHome` begins by
                       // waiting for the end of loading.
                       const std::string name = driver.SceneName();
                       if (name != scene::MAIN_MENU && name != scene::LOADING) EnterHomeQuietly(driver);
                       SettleHome(driver);
                   });

const Command DISMISS("dismiss", "",
                      "on arriving at the home screen, closes popups until a level list or nothing is on top",
                      [](Driver& driver, Arguments&) { DismissUpToLevelList(driver); });

const Command REACH("reach", "NAME", "on the home screen, closes other popups until that can be tapped",
                    [](Driver& driver, Arguments& arguments) { DismissUpTo(driver, arguments.Word()); });

const Command OPEN("open", "C", "from a settled home screen, opens the level list of a restaurant of this zone",
                   [](Driver& driver, Arguments& arguments) {
                       // For example, `open 3` looks for "restaurant_3". It is scrolled to first,
                       // as it may lie outside the visible part of the list.
                       const std::string name = "restaurant_" + arguments.Word();
                       driver.ScrollTo(name);
                       driver.Tap(name);
                       driver.WaitUntil([&] { return driver.IsVisible("level_list"); }, "the level list");
                       driver.Wait(SETTLE_SECONDS);
                   });

}  // namespace
}  // namespace playtest
