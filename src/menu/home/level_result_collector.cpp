/*
 * Runs the home screen's opening sequence and the celebration of a completed restaurant. IECollect
 * reads the level last passed: a normal win is credited and followed up, an event win is left
 * alone, and without a win the player is sent to a landing place. The passed level and the
 * collected gold and rubies are shared state in the level data controller, so a kept win has to be
 * restored before IECollect reads them. IEComplete is a separate sequence whose handle tells
 * whether a celebration is still running.
 */
#include "menu/home/level_result_collector.h"

#include "core/audio_controller.h"
#include "core/pref_keys.h"
#include "core/zones.h"
#include "economy/rewards/reward.h"
#include "events/event_2day_manager.h"
#include "menu/detail/detail_panel_controller.h"
#include "menu/home/main_menu_controller.h"
#include "menu/home/popup_chains.h"
#include "menu/home/popup_steps.h"
#include "menu/levels/level_range.h"
#include "menu/notices/notices.h"
#include "menu/settings/rate_us_controller.h"
#include "menu/settings/setting_panel_controller.h"
#include "menu/strip/restaurant_collection.h"
#include "passes/event_pass_controller.h"
#include "platform/preferences.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"

namespace menu {

using core::Data;
using core::PlayStateScene;
using engine::Seconds;
using platform::Prefs;
namespace home_tab = core::home_tab;

namespace {

constexpr int RESTAURANT_RUBIES = 40;
constexpr int ZONE_RUBIES = 10;

events::Event2DayManager& Events() {
    return events::Event2DayManager::Instance();
}

/// Whether completing it leads on to another zone.
bool EndsZone(int chapter) {
    // Compares the zone of this chapter with that of the next, so it is true for the last
    // restaurant of a zone. CompletionRubies then gives 10 instead of 40.
    return core::ZoneOf(chapter) != core::ZoneOf(chapter + 1);
}

}  // namespace

int CompletionRubies(int chapter) {
    return EndsZone(chapter) ? ZONE_RUBIES : RESTAURANT_RUBIES;
}

// Machines come before ingredients when both can be afforded; the levels tab is what remains when
// neither can.
int GetDetailPanelIndex() {
    if (CanAffordMachineUpgrade()) return home_tab::MACHINES;
    return CanAffordIngredientUpgrade() ? home_tab::INGREDIENTS : home_tab::LEVELS;
}

void LevelResultCollector::OnDestroy() {
    // The chains and the key box read the win during this visit. Kept any longer, it would be credited again.
    auto* levels = core::LevelDataController::TryInstance();
    // TryInstance is used because the level data may already be gone at teardown. Comparing with
    // the credited level leaves a different, newer win untouched.
    if (levels && credited && levels->lastestPassedLevel == credited) levels->lastestPassedLevel = nullptr;
}

void LevelResultCollector::RestoreKeptWin() {
    if (!Levels().RestoreKeptWin()) return;
    // The game was closed on the win panel: the player comes back as if from that restaurant.
    Data().currentChapter = Levels().lastestPassedLevel->chapter;
}

engine::Sequence LevelResultCollector::IECollect() {
    home.SetRewarding(true);
    co_await Seconds(0.75);
    // One popup at a time: an update prompt on show would otherwise cover the next, and the back key would close that
    // one, unseen, rather than the prompt.
    while (home.Strip().IsIntroducingZone() || engine::Find<UpdateVersionPanel>()) co_await engine::NextFrame();

    const core::LevelPtr won = Levels().lastestPassedLevel;
    if (won) Prefs().DeleteKey(core::pref::ACCOUNT_STATUS_CHANGED);
    // Event wins are not credited here. As credited stays unset, OnDestroy also leaves the win in
    // place for others to read.
    if (won && core::IsEventChapter(won->chapter)) {
        home.SetRewarding(false);
        co_return;
    }

    if (won) {
        // Remembered before crediting, so that OnDestroy can drop the win even if the screen goes
        // away during the steps that follow.
        credited = won;
        Credit(*won);
        co_await Seconds(1.5);
        // The menu panel is shown only when no follow-up step has taken over the screen.
        if (!RunCreditedSteps(home)) home.DisplayMenuPanel();
    } else {
        Events().SetDataRemote();
        home.SetRewarding(false);
        // Coming back from an event level, the player is already where they belong, so neither
        // landing runs.
        if (IsBackFromEventLevel()) co_return;
        // A box that opened as the screen loaded is seen to first: the landing's panel would cover it.
        while (Events().ShowsRewardBox()) co_await engine::NextFrame();
        Data().currentChapter > 0 ? ReturnToRestaurant() : Greet();
    }
    home.RefreshKeyBanner();
    Data().SetStateGame(PlayStateScene::mainHome);
}

void LevelResultCollector::Credit(const core::LevelData& level) {
    auto& analytics = services::APIController::Instance();
    analytics.LogEventUserPassLv(level.id, level.chapter);
    core::PlaySfx("reward");
    // Raised before FlyRewards, which takes a state of exactly 1 as the first win. A level at 0
    // becomes 1 and counts as first; a replay goes from 1 to 2 and does not.
    Data().SetLevelState(level.chapter, level.id, Data().GetLevelState(level.chapter, level.id) + 1);
    Events().SetDataRemote();
    if (const auto* restaurant = home.Strip().GetRestaurantById(level.chapter))
        FlyRewards(level, restaurant->WorldPosition());

    // Reads and zeroes the totals in one step, so a later call finds nothing to pay. FlyRewards
    // has to come earlier, because it reads the same totals to animate them.
    const int gold = std::exchange(Levels().collectedGold, 0);
    const int ruby = std::exchange(Levels().collectedRuby, 0);
    Data().AddGold(gold);
    services::LogGoldFlow(services::FlowType::Source, "level_reward", gold);
    Data().AddRuby(ruby);
    services::LogRubyFlow(services::FlowType::Source, "level_reward", ruby);
    // The amounts are in the player's data by now. A kept win left behind could be restored on a
    // later start and paid a second time.
    core::LevelDataController::ForgetKeptWin();
    KeepFilledBox(level);
    Data().SaveData(true);
    if (gold > 0) analytics.LogEventEarnGold(gold, "win_level");
    if (ruby > 0) analytics.LogEventEarnRuby(ruby, "win_level");
}

void LevelResultCollector::FlyRewards(const core::LevelData& level, engine::Vec2 from) {
    // A win without gold sends no coins, pass tickets or event icons; only the gem call below
    // still runs.
    if (Levels().collectedGold != 0) {
        home.IncreaseCoin(from, Levels().collectedGold);
        const bool isFirstWin = Data().GetLevelState(level.chapter, level.id) == 1;
        for (auto* pass : engine::FindAll<passes::EventPassController>()) pass->FlyTickets(from, isFirstWin);
        Events().SpawnIconEvent(from, level);
    }
    home.IncreaseGem(from, Levels().collectedRuby);
}

bool LevelResultCollector::IsBackFromEventLevel() const {
    const core::LevelPtr& played = Levels().currentLevel;
    if (!played || !core::IsEventChapter(played->chapter)) return false;
    // Having last played an event level is not enough: the player must also have a current chapter
    // or the event map open.
    return Data().currentChapter > 0 || home.IsEventMapOpen();
}

void LevelResultCollector::ReturnToRestaurant() {
    // The upgrade flag takes precedence over the stored navigation, and the highest restaurant is
    // the fallback when neither applies.
    if (Prefs().GetInt(core::pref::CAN_SHOW_UPGRADE) == 1) {
        home.DetailPanel().OpenDetailPanel(GetDetailPanelIndex());
    } else if (Data().GetStateScene() == PlayStateScene::navigationBy_ID) {
        home.OnSelectRestaurant(Prefs().GetInt(core::pref::RES_INDEX), true, home_tab::LEVELS);
    } else {
        home.ShowHighestRestaurant();
    }
}

void LevelResultCollector::Greet() {
    // After a mere change of scene the session popups are skipped, and only a waiting event
    // introduction is shown.
    if (Data().GetStateScene() == PlayStateScene::changeScene) {
        home.ShowWaitingEventIntro();
        return;
    }
    PopupChains& chains = *GetObject().Get<PopupChains>();
    if (chains.TrySessionChain()) return;
    if (IsAchievementDue()) return engine::log::Info("Show Achivement");
    chains.FinishSession();
}

engine::Sequence LevelResultCollector::IEComplete() {
    // Copied before the first wait, so the whole celebration stays with one restaurant even if the
    // current chapter changes meanwhile.
    const int chapter = Data().currentChapter;
    home.DetailPanel().CloseWindow();
    co_await Seconds(0.4);
    home.Strip().InitiateResBtns();
    home.RefreshKeyBanner();
    co_await Seconds(0.2);

    if (EndsZone(chapter)) {
        // The last restaurant of a zone unlocks no train here. Its reward is shown at once, and
        // the zone tutorial waits until that popup is closed.
        PayCompletion(chapter, Guarded([this] { home.Strip().ShowSwitchZoneTutorial(); }));
        co_return;
    }
    // The final restaurant has no successor, so there is nothing to unlock or celebrate. For the
    // others the waits add up to 0.4 + 0.2 + 3.5 + 1 = 5.1 seconds, during which
    // IsCompletingRestaurant stays true.
    if (chapter < core::DataController::MAX_RESTAURANT) {
        home.Strip().UnlockTrain(chapter + 1);
        co_await Seconds(3.5);
        home.Strip().Celebrate(chapter + 1);
        co_await Seconds(1);
        if (MayAskForRating()) {
            // The rating prompt is tied to the reward popup's closing, so that the two do not
            // overlap.
            PayCompletion(chapter, Guarded([this] { home.Settings().OnClickRateUs(); }));
            co_return;
        }
    }
    Data().SetRestaurantRewarded(chapter);
}

void LevelResultCollector::PayCompletion(int chapter, engine::Action onClosed) {
    // Marked only now, so that a player who quits during the celebration finds the box again.
    Data().SetRestaurantRewarded(chapter);
    // A zone's last restaurant pays 10 rubies and 30 minutes of energy, another one 40 rubies and
    // the same minutes. The callback is moved into the popup, which owns the next step from here
    // on.
    economy::ShowReward({.ruby = CompletionRubies(chapter), .energyMinutes = COMPLETION_ENERGY_MINUTES},
                        {.canDouble = true, .adsName = "default", .onClose = std::move(onClosed)});
    home.setIndexTab(home_tab::POPUP);
}

}  // namespace menu
