/*
 * Runs a level as a chain of coroutines. `GameLoop` awaits the opening, then stretches of play
 * with a continue offer between them, until the level is won, an offer is declined or the
 * continues run out. Customers and the kitchen write to the tally, which the limit and condition
 * checks read on each frame of play. Answers to an offer arrive as separate calls that clear
 * `waiting`, and a rise in `itemUsed` tells the loop that one was accepted. Each stretch ends with
 * time frozen, so the loop has to set the scale back before anything else can run.
 */
#include "level/game_controller.h"

#include <algorithm>

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/saturating.h"
#include "core/message_manager.h"
#include "core/task_ids.h"
#include "core/ui_controller.h"
#include "engine/input.h"
#include "engine/single_touch.h"
#include "level/boosters/item_spending.h"
#include "level/customers/customer_controller.h"
#include "level/customers/customer_factory.h"
#include "level/hud/combo_bar_controller.h"
#include "level/hud/kitchen_survey.h"
#include "level/hud/level_hud.h"
#include "level/level_reports.h"
#include "level/panels/end_game_item_panel.h"
#include "level/panels/pause_panel_controller.h"

namespace level {
namespace {

namespace ItemType = core::ItemType;
using core::CookingMessageType;
using engine::Seconds;
using engine::Sequence;

constexpr int MAX_CONTINUES = 3;
// In seconds of game time, except `OFFER_POLL`: an offer is up while game time is frozen, so it is
// polled in real time.
constexpr double START_DELAY = 0.5, WARM_UP = 2.3, WIND_DOWN = 1, OFFER_POLL = 0.1;
// Seconds left on a finished station at which a second chance resets it too.
constexpr float ABOUT_TO_BURN = 1;

// Beside these two, a loss is filed under the item that would have helped.
constexpr int OUT_OF_SECONDS = 3, OUT_OF_CUSTOMERS = 4;

}  // namespace

GameController::GameController(bool isEvent, bool isTut, std::string backgroundMusic, engine::Object& panels)
    : isEvent(isEvent),
      isTut(isTut),
      backgroundMusic(std::move(backgroundMusic)),
      panels(panels),
      goal(LevelGoal::Current()) {}

void GameController::OnCreate() {
    // The home screen takes one finger at a time for the whole app; a kitchen is played with both thumbs.
    if (auto* singleTouch = engine::Find<engine::SingleTouch>()) singleTouch->GetObject().Destroy();
    core::Data().SetStateGame(core::PlayStateScene::gamePlay);
    engine::GetInput().HandleBack(*this, [this] { OnHidePanel(); });
}

void GameController::OnStart() {
    core::UIController::Instance().ClearStack();
    core::AudioController::Instance().PlayMusic(backgroundMusic);
    report::LevelOpened(goal);
    // Only now is the level under way: a quit while it loads costs no booster.
    auto& levels = core::LevelDataController::Instance();
    if (const auto place = levels.TakeItemsCharge()) {
        for (const int itemId : levels.Items()) SpendItem(itemId, *place);
    }
    if (isTut) {
        // The loop waits for `ManualStartGameLoop`, which also gives the back key back.
        core::UIController::Instance().CanBack = false;
    } else {
        Start(GameLoop());
    }
}

void GameController::ManualStartGameLoop() {
    core::UIController::Instance().CanBack = true;
    // Without this check a second call would run two loops over the same tally.
    if (!hasLoopStarted) Start(GameLoop());
}

void GameController::AllowBackKey() {
    auto* stack = core::UIController::TryInstance();
    const GameController* game = TryInstance();
    // Works without a level as well: with no controller alive, the key is simply given back.
    if (stack && !(game && game->isTut && !game->hasLoopStarted)) stack->CanBack = true;
}

Sequence GameController::GameLoop() {
    hasLoopStarted = true;
    Sequence start = GameStart();
    co_await start;

    while (true) {
        Sequence stretch = GamePlay();
        co_await stretch;
        if (itemUsed >= MAX_CONTINUES || CheckWin()) break;

        // A declined offer only clears `waiting`, while an accepted one also raises `itemUsed`;
        // comparing the two counts tells them apart.
        const int usedBefore = itemUsed;
        // Set before the panel opens, so that an answer given during `Init` is not overwritten.
        waiting = true;
        EndGameItemPanel::Instance().Init(ChooseContinue());
        while (waiting) co_await engine::RealSeconds(OFFER_POLL);
        if (itemUsed == usedBefore) break;
        engine::Time().scale = 1;
    }

    // Both ways out of the loop come here with the scale still at 0 from `GamePlay`.
    engine::Time().scale = 1;
    Sequence end = GameEnd();
    co_await end;
}

Sequence GameController::GameStart() {
    co_await Seconds(START_DELAY);
    playTimeCounter = Tweens().Every(0, 1, [this] { CountTimePlayOneLevel(); });
    report::PlayStarted(goal);
    // For a level limited by customers this is the only regular wave, since `CanSpawnNewWave`
    // refuses them.
    CustomerFactory::Instance().SpawnWave();
}

Sequence GameController::GamePlay() {
    // Runs again after each continue, so the player gets the same pause before the clock moves.
    if (!isTut) co_await Seconds(WARM_UP);
    isPlaying = true;
    while (true) {
        // Adds up frame time only while no pudding is active, which is how the level's clock
        // stands still without stopping the game.
        if (!isPuddingActive) playTime += engine::Time().delta;
        if (CanSpawnNewWave()) CustomerFactory::Instance().SpawnWave();
        DisplayGameLimit();
        if (!CheckGameLimit() || !CheckGameCondition()) break;
        co_await engine::NextFrame();
    }

    // When the customers have run out, play stays open for one more second, so the stretch winds
    // down for two seconds instead of one.
    if (goal.limitType == Limit::Customers && !CheckGameLimit()) co_await Seconds(WIND_DOWN);
    isPlaying = false;
    co_await Seconds(WIND_DOWN);
    // A panel that froze the game on this very frame gets to finish first.
    while (engine::Time().scale == 0) co_await engine::NextFrame();
    // Holds the kitchen still during the offer; `GameLoop` sets the scale back.
    engine::Time().scale = 0;
}

void GameController::SetPuddingActive(bool value) {
    isPuddingActive = value;
    LevelHud::Instance().ShowClockFrozen(value);
}

// True while the level may go on. The bonuses of accepted continues extend the limit: 60 seconds
// with a bonus of 15 end when `playTime` reaches 75.
bool GameController::CheckGameLimit() const {
    if (goal.limitType == Limit::Customers) return tally.totalServerCustomer < goal.limit + bonusCustomer;
    return playTime < goal.limit + bonusTime;
}

// Each case writes `loseType` before it tests, so a call changes state even when the condition
// holds. A level with none of these conditions passes and leaves `loseType` as it is.
bool GameController::CheckGameCondition() {
    switch (goal.condition) {
        case Condition::NoBurn:
            loseType = ItemType::Anti_OverCook;
            return tally.burnedFoods.empty();
        case Condition::NoThrow:
            loseType = ItemType::AutoServe;
            return tally.throwFoods.empty();
        case Condition::NoUnserved:
            loseType = ItemType::Second_Chance;
            return tally.totalUnservedCustomer == 0;
        default:
            return true;
    }
}

bool GameController::CanSpawnNewWave() const {
    return !CustomerFactory::Instance().IsWorking() && goal.limitType == Limit::Seconds && CheckGameLimit();
}

void GameController::DisplayGameLimit() {
    if (goal.limitType == Limit::Customers) {
        loseType = OUT_OF_CUSTOMERS;
        LevelHud::Instance().ShowLimit(goal.limit + bonusCustomer - tally.totalServerCustomer);
    } else {
        loseType = OUT_OF_SECONDS;
        // Whole seconds are cut off, so 12.7 played of 60 shows 48. The clock can run past the
        // limit, hence the floor of 0.
        LevelHud::Instance().ShowLimit(std::max(0, goal.limit + bonusTime - int(playTime)));
    }
}

int GameController::ChooseContinue() {
    // A broken condition comes first, because more seconds or customers would not mend it and the
    // next stretch would end at once.
    if (!CheckGameCondition()) return ItemType::Second_Chance;
    return goal.limitType == Limit::Seconds ? ItemType::Add_Seconds : ItemType::Add_Customers;
}

int GameController::ObjectiveGain() const {
    if (goal.objectiveType == Objective::Dishes) return GetCountServedFood();
    return goal.objectiveType == Objective::Hearts ? tally.totalHeart : tally.totalGold;
}

void GameController::IncreaseGold(int value, bool isCombo) {
    tally.totalGold = core::SaturatedSum(tally.totalGold, value);
    // Combo gold goes into both sums, so `totalGold` must not have `comboGold` added to it again.
    // Both stop at their maximum instead of overflowing.
    if (isCombo) tally.comboGold = core::SaturatedSum(tally.comboGold, value);
}

void GameController::OnFoodServed(int foodId) {
    tally.servedFoods.push_back(foodId);
    auto& comboBar = ComboBarController::Instance();
    comboBar.SetCombo(comboBar.Combo() + 1);
}

void GameController::OnCustomerGiveHeart() {
    ++tally.totalHeart;
    core::Data().SetProgressArchievement(core::AchievementId::Hearts, 1);
    core::Data().SetProgressDailyTask(core::DailyTaskId::CollectHearts, 1);
    core::MessageManager::Instance().SendMessage({CookingMessageType::OnHeartReceived});
}

void GameController::OnCustomerServed() {
    ++tally.totalServerCustomer;
    core::Data().SetProgressArchievement(core::AchievementId::Customers, 1);
    core::Data().SetProgressDailyTask(core::DailyTaskId::ServeCustomers, 1);
}

void GameController::SendMessageBurnedViolate(engine::Vec2 position) {
    if (std::exchange(isSentMessage, true)) return;
    core::AudioController::Instance().Vibrate();
    core::MessageManager::Instance().SendMessage(
        {CookingMessageType::OnConditionViolate, {int(goal.condition), position}});
}

void GameController::OnClickAddSeconds(int seconds) {
    // The loop only polls this flag, so the lines below are done before it resumes and reads
    // `itemUsed`.
    waiting = false;
    ++itemUsed;
    bonusTime += seconds;
    activeItems.push_back(ItemType::Add_Seconds);
}

void GameController::OnClickAddCustomer(int customers) {
    AddCustomers(customers, 3);
}

void GameController::OnClickAdd1Customer(int customers) {
    AddCustomers(customers, 1);
}

void GameController::AddCustomers(int customers, int waveSize) {
    waiting = false;
    ++itemUsed;
    bonusCustomer += customers;
    // A higher limit alone would bring nobody: `GamePlay` spawns waves only in levels limited by
    // seconds.
    CustomerFactory::Instance().SpawnAdditionWave(waveSize);
    activeItems.push_back(ItemType::Add_Customers);
}

void GameController::OnClickSecondChance() {
    if (goal.condition == Condition::NoBurn) {
        for (Station* station : engine::FindAll<Station>()) {
            // A finished dish with a second or less to go would burn almost as soon as play
            // resumes and break the condition again.
            const bool isAboutToBurn =
                station->State() == MachineStates::Completed && station->TimeRemain() <= ABOUT_TO_BURN;
            if (isAboutToBurn || station->State() == MachineStates::Burned) station->BackToWorkingStatus();
        }
        tally.burnedFoods.clear();
    } else if (goal.condition == Condition::NoUnserved) {
        for (const auto& customer : CustomerFactory::Instance().ActiveCustomers()) customer->OnUseSecondChance();
        tally.totalUnservedCustomer = 0;
    }
    // The lists and counts that `CheckGameCondition` reads must be empty again, or the next
    // stretch would stop on its first frame.
    tally.throwFoods.clear();
    waiting = false;
    isSentMessage = false;
    ++itemUsed;
}

bool GameController::OpenPause() {
    // Whoever has frozen the game will thaw it, and would do so under the pause panel.
    if (isEndGame || engine::Time().scale == 0) return false;
    return PausePanelController::Instance().Init();
}

void GameController::OnClickPause() {
    if (OpenPause()) PausePanelController::Instance().ShowInterstitialPause();
}

void GameController::OnAppPause(bool) {
    if (!isShowAds) OpenPause();
}

void GameController::OnHidePanel() {
    core::UIController::Instance().Back([this] { OpenPause(); });
}

void GameController::OnClickCompleteLevel() {
    constexpr int ANY_DISH = 1;
    // Lets `CheckWin` pass over a broken condition; the objective still has to be met, so the
    // tally is filled below.
    isCheat = true;
    if (goal.objectiveType == Objective::Gold) tally.totalGold = goal.objective;
    if (goal.objectiveType == Objective::Hearts) tally.totalHeart = goal.objective;
    if (goal.objectiveType == Objective::Dishes) {
        tally.servedFoods.insert(tally.servedFoods.end(), goal.objective, ANY_DISH);
    }
    if (goal.limitType == Limit::Customers) {
        tally.totalCustomerVisited = tally.totalServerCustomer = goal.limit;
    } else {
        // Puts the clock past the limit so that the stretch ends by itself: with a limit of 60 and
        // no bonus, `playTime` becomes 61.
        playTime = goal.limit + 1;
    }
}

Food* GameController::GetFoddOnPlate() const {
    for (const auto& plate : KitchenSurvey::Take().plates) {
        if (Food* food = plate->ActiveFood()) return food;
    }
    return nullptr;
}

int GameController::LevelCountChange(int chapter, int id) {
    // The chapter just above `MAX_RESTAURANT` still has a number: if the maximum were 10, chapter
    // 11 would be counted and 12 would give 0.
    return chapter > core::DataController::MAX_RESTAURANT + 1 ? 0 : core::DataController::LevelChange(chapter, id);
}

}  // namespace level
