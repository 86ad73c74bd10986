#pragma once

#include <string>
#include <vector>

#include "core/collaborators.h"
#include "engine/world.h"
#include "level/level_goal.h"

namespace level {

class Food;

/// What has happened in a level so far.
struct LevelTally {
    std::vector<int> servedFoods, throwFoods, burnedFoods;
    int totalUnservedCustomer = 0;
    int totalServerCustomer = 0;  ///< left their seat, served or not
    int totalCustomerVisited = 0;
    int totalGold = 0;  ///< with `comboGold`
    int comboGold = 0;
    int totalHeart = 0;
};

/// Runs one level: starts the waves, keeps the clock and the tally, offers up to three continues and hands the result
/// to the win or lose panel. Customers, dishes and the kitchen report to it.
class GameController : public engine::Component, public engine::Single<GameController>, public core::PlayedLevel {
public:
    /// The result panels open under `panels`.
    GameController(bool isEvent, bool isTut, std::string backgroundMusic, engine::Object& panels);

    const LevelGoal& Goal() const { return goal; }
    const LevelTally& Tally() const { return tally; }
    bool IsEvent() const { return isEvent; }
    bool IsTut() const { return isTut; }
    bool IsPlaying() const { return isPlaying; }
    bool IsEndGame() const { return isEndGame; }
    bool IsGameWin() const { return isGameWin; }
    bool IsCheat() const { return isCheat; }
    /// False while a scripted tutorial holds the level back.
    bool HasLoopStarted() const { return hasLoopStarted; }
    /// Gives the back key back, unless a scripted tutorial is still holding the level back: it keeps the key through
    /// every step, and only its last tap lets it go.
    static void AllowBackKey();
    /// While an ad or a hint is up, leaving the app does not open the pause panel.
    bool IsShowAds() const { return isShowAds; }
    void SetShowAds(bool value) { isShowAds = value; }
    /// The clock stands still while a pudding is at work.
    void SetPuddingActive(bool value);

    /// The last step of a scripted tutorial.
    void ManualStartGameLoop();

    // Reports from customers and the kitchen.
    void IncreaseGold(int value, bool isCombo);
    void OnFoodServed(int foodId);
    void OnCustomerGiveHeart();
    void OnCustomerUnserved() { ++tally.totalUnservedCustomer; }
    void OnCustomerServed();
    void OnCustomerLeave() { ++tally.totalCustomerVisited; }
    void OnFoodBurned(int foodId) { tally.burnedFoods.push_back(foodId); }
    void OnPlayerThrowFood(int foodId) { tally.throwFoods.push_back(foodId); }
    /// Announces the first burn of a no-burn level, and the first after each second chance.
    void SendMessageBurnedViolate(engine::Vec2 position);

    // Answers to a continue offer.
    void OnClickAddSeconds(int seconds);
    void OnClickAddCustomer(int customers);
    void OnClickAdd1Customer(int customers);
    void OnClickSecondChance();
    void OnPlayerCancelItemPanel() { waiting = false; }

    void OnClickPause();
    /// The back key.
    void OnHidePanel();
    /// The developers' shortcut to a win.
    void OnClickCompleteLevel();

    /// Gold, hearts or dishes so far, whichever the level asks for.
    int ObjectiveGain() const;
    int GetGoldsReward() const;
    bool IsCombo() const { return tally.comboGold > 0; }
    int GetValueCombo() const { return tally.comboGold; }
    int GetCountServedFood() const { return int(tally.servedFoods.size()); }
    /// The dish on the first plate that holds one; null when there is none.
    Food* GetFoddOnPlate() const;
    /// A level's running number across the restaurants; 0 in event restaurants.
    static int LevelCountChange(int chapter, int id);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAppPause(bool paused) override;

    engine::Sequence GameLoop();
    engine::Sequence GameStart();
    engine::Sequence GamePlay();
    engine::Sequence GameEnd();

    void CountTimePlayOneLevel() { ++timePlayOneLevel; }
    bool CheckGameLimit() const;
    bool CheckGameCondition();
    bool CheckObjective() const { return ObjectiveGain() >= goal.objective; }
    bool CheckWin() { return (CheckGameCondition() || isCheat) && CheckObjective(); }
    bool CanSpawnNewWave() const;
    void DisplayGameLimit();
    int ChooseContinue();
    void AddCustomers(int customers, int waveSize);
    bool OpenPause();
    void Win();
    void Lose();
    void RecordPlayedLevel() const;

    const bool isEvent;
    const bool isTut;
    const std::string backgroundMusic;
    engine::Ref<engine::Object> panels;
    LevelGoal goal;
    LevelTally tally;
    std::vector<int> activeItems;  ///< continues taken, then the level's boosters
    engine::Tween playTimeCounter;
    double playTime = 0;
    int timePlayOneLevel = 0;
    int bonusCustomer = 0;
    int bonusTime = 0;
    int itemUsed = 0;
    int loseType = 0;
    bool hasLoopStarted = false;
    bool waiting = false;  ///< for the answer to a continue offer
    bool isShowAds = false;
    bool isCheat = false;
    bool isPuddingActive = false;
    bool isPlaying = false;
    bool isEndGame = false;
    bool isSentMessage = false;
    bool isGameWin = false;
};

}  // namespace level
