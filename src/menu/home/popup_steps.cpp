/*
 * Decides which single popup comes next on the home screen. There are three ordered lists of
 * steps; a list is walked from its head and the first step that returns true ends the walk, so
 * order is priority. A step acts as it answers, which is why it may return false only when it has
 * shown nothing. The session list also goes by names, so a popup seen once on this screen is
 * passed over in the next run.
 */
#include "menu/home/popup_steps.h"

#include <algorithm>

#include "core/data/player_classify_controller.h"
#include "economy/calendars/daily_reward_controller.h"
#include "economy/december/daily_noel_controller.h"
#include "economy/ice_cream/ice_cream_controller.h"
#include "economy/lucky_spin/lucky_spin_controller.h"
#include "economy/piggy_bank/piggy_bank_btn_controller.h"
#include "events/event_2day_manager.h"
#include "guidance/tasks/task_and_achievement_manager.h"
#include "menu/home/main_menu_controller.h"
#include "menu/settings/rate_us_controller.h"
#include "menu/settings/sandwich_panel_controller.h"
#include "passes/event_pass_controller.h"
#include "shop/home_offers.h"

namespace menu {
namespace {

/// Shows its popup and returns true, or returns false when it is not due or its feature is absent.
using Step = bool (*)(MainMenuController& home);

/// For a step that stands for several popups, and notes each under its own name.
constexpr const char* NAMES_ITSELF = nullptr;

// The name is the key in the chains' set of seen popups, so it has to match, odd spelling
// included, wherever the same popup is noted or asked about.
struct SessionStep {
    const char* name;
    Step show;
};

bool RunFirst(std::initializer_list<Step> steps, MainMenuController& home) {
    return std::ranges::any_of(steps, [&](Step step) { return step(home); });
}

bool RunFirstUnseen(std::initializer_list<SessionStep> steps, MainMenuController& home) {
    return std::ranges::any_of(steps, [&](const SessionStep& step) {
        // Must come before CanShowPopup, which takes a std::string and cannot be given a null
        // pointer.
        if (step.name == NAMES_ITSELF) return step.show(home);
        if (!home.CanShowPopup(step.name) || !step.show(home)) return false;
        // Noted only after it was shown; a step that was not due stays open for the second run.
        home.AddPopupSessionShowed(step.name);
        return true;
    });
}

bool IsJustWon(core::LevelId level) {
    // Without a won level the answer is false, so steps tied to a level stay quiet on a plain
    // visit.
    const core::LevelPtr& won = Levels().lastestPassedLevel;
    return won && core::LevelId{won->chapter, won->id} == level;
}

// ---- Steps

bool AskForRating(MainMenuController& home) {
    const core::LevelId level = core::PlayerClassifyController::Instance().showAppReview.Level();
    if (!MayAskForRating() || !IsJustWon(level) || core::Data().GetLevelState(level.chapter, level.level) != 1)
        return false;
    home.ShowRateUs(home.CameraCanvas(), false);
    home.setIndexTab(core::home_tab::POPUP);
    // While the flag is set OnSelectRestaurant refuses taps, so the step clears it itself instead
    // of leaving that to a chain's end.
    home.SetRewarding(false);
    return true;
}

bool IntroducePiggyBank(MainMenuController&) {
    using economy::PiggyBankBtnController;
    const core::PiggySetting& piggy = core::PlayerClassifyController::Instance().piggyBankData.piggybank;
    // Due one level after the configured one: chapter 2 and level 4 wait for the win of 2-5.
    if (!piggy.piggyactive || !IsJustWon({piggy.chapter, piggy.level + 1})) return false;
    if (!BeginTutorial(PiggyBankBtnController::INTRODUCTION)) return false;
    core::Data().SaveData(false);
    PiggyBankBtnController::Instance().ShowIntroTutorial();
    return true;
}

bool ShowFullPiggyBank(MainMenuController&) {
    auto& piggy = economy::PiggyBankBtnController::Instance();
    if (!piggy.CanShowFullPiggyPanel()) return false;
    piggy.ShowFullPiggyPanel();
    return true;
}

/// A replay of the truck's level ends the chain as well.
bool IntroduceIceCreamTruck(MainMenuController&) {
    if (!IsJustWon(economy::IceCreamController::GATE)) return false;
    economy::IceCreamController::Instance().Introduce();
    return true;
}

bool IntroducePass(MainMenuController&) {
    // Only the first pass that takes the chance is introduced; the ones behind it are not even
    // asked in this walk.
    return std::ranges::any_of(passes::ALL_PASSES, [](const passes::PassRecord* record) {
        return passes::EventPassController::Of(*record).TryIntroduce();
    });
}

// The pass is a template argument because a Step is a plain function pointer and cannot carry
// captured data. Plain and IntroduceEvent are built the same way.
template <const passes::PassRecord& record>
bool ShowPass(MainMenuController&) {
    return passes::EventPassController::Of(record).TryOpenOnArrival();
}

bool IntroduceDecemberCalendar(MainMenuController&) {
    return economy::DailyNoelController::Instance().TryIntroduce();
}

bool ShowDailyReward(MainMenuController& home) {
    using economy::DailyRewardController;
    if (!DailyRewardController::IsUnlocked() || !DailyRewardController::CanClaimReward()) return false;
    DailyRewardController::Spawn();
    home.SideMenu().SetActiveDailyRw();
    return true;
}

// Opens nothing itself. Returning true stops the chain, and hiding the HUD clears the screen for
// the achievement. If no panel takes the place, the home screen's OnUpdate brings the HUD back.
bool MakeWayForAchievement(MainMenuController& home) {
    if (!IsAchievementDue()) return false;
    engine::log::Error(" log Show task and achivement");
    home.SetHideUI();
    return true;
}

bool IntroduceLuckySpin(MainMenuController&) {
    return economy::LuckySpinController::Instance().TryIntroduce();
}

bool ShowLuckySpin(MainMenuController& home) {
    using economy::LuckySpinController;
    if (!LuckySpinController::IsAvailable() || !LuckySpinController::WasIntroduced()) return false;
    LuckySpinController::Instance().OpenPanel();
    // Keeps MayOpenLevelList from opening a list over the wheel; the next BeginRun clears it.
    home.SetOpenEventPanel(true);
    return true;
}

/// Leads to the barbecue's own level list, so the chain ends with it.
bool IntroduceBarbecue(MainMenuController& home) {
    return home.ShowWaitingEventIntro();
}

bool ShowDuePack(MainMenuController& home) {
    if (!shop::ShowDuePack()) return false;
    home.SetRewarding(false);
    return true;
}

/// For a step that finds the home screen by itself.
template <bool (*step)()>
bool Plain(MainMenuController&) {
    return step();
}

/// An event that opened its panel as the screen loaded keeps the turn until it has paid its box.
bool ShowEventRewardBox(MainMenuController&) {
    return events::Event2DayManager::Instance().ShowsRewardBox();
}

template <core::TypeEvent2Day event>
bool IntroduceEvent(MainMenuController&) {
    return events::Event2DayManager::Instance().Introduce(event);
}

}  // namespace

bool IsAchievementDue() {
    // The gate is tested first, so the manager is not asked before daily tasks are open.
    return core::DataController::DAILY_TASK_GATE.IsPassed() &&
           guidance::TaskAndAchievementManager::Instance().CheckShowAchievementCompleted();
}

bool RunCreditedSteps(MainMenuController& home) {
    return RunFirst({AskForRating, IntroducePiggyBank, ShowDuePack}, home);
}

bool RunAfterWinSteps(MainMenuController& home) {
    // With a full piggy bank and a flash sale both due, the piggy bank shows and the sale waits
    // for a later walk from the top. The barbecue stands last because its own level list takes the
    // place of the chain's.
    return RunFirst(
        {
            ShowEventRewardBox,
            ShowFullPiggyBank,
            Plain<shop::IntroduceStarterPack>,
            Plain<shop::ShowFlashSale>,
            Plain<shop::IntroduceSeasonalPack>,
            IntroduceEvent<core::TypeEvent2Day::DiceEvent>,
            IntroduceEvent<core::TypeEvent2Day::CollectPuzzle>,
            IntroduceEvent<core::TypeEvent2Day::CollectHeart>,
            IntroduceEvent<core::TypeEvent2Day::OrangeHarvest>,
            IntroducePass,
            Plain<shop::IntroduceDailyOffer>,
            IntroduceIceCreamTruck,
            IntroduceDecemberCalendar,
            ShowDailyReward,
            IntroduceEvent<core::TypeEvent2Day::SuperChef>,
            MakeWayForAchievement,
            IntroduceLuckySpin,
            IntroduceBarbecue,
        },
        home);
}

bool RunSessionSteps(MainMenuController& home) {
    // If the first run shows the starter pack, the second passes it over by name and goes on to
    // the daily reward. The flash sale is also in the after-win list, which does not look at
    // names.
    return RunFirstUnseen(
        {
            {"starter", Plain<shop::RepeatStarterPack>},
            {"dailyreward", ShowDailyReward},
            {"Dailyoffer", Plain<shop::RepeatDailyOffer>},
            {"flashsale", Plain<shop::ShowFlashSale>},
            {NAMES_ITSELF, Plain<shop::RepeatSeasonalPack>},
            {"eventPas", ShowPass<passes::EVENT_PASS>},
            {"chrismasnight", ShowPass<passes::DECEMBER_PASS>},
            {"easterEP", ShowPass<passes::SPRING_PASS>},
            {"barbecue", IntroduceBarbecue},  // before the wheel, which comes every session and ends the chain
            {"luckyspin", ShowLuckySpin},
        },
        home);
}

}  // namespace menu
