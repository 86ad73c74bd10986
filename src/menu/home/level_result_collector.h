#pragma once

#include "core/config/level_data.h"
#include "engine/object.h"

namespace menu {

class MainMenuController;

/// What the home screen does first: it credits the level just won, or else decides where the player lands. It also
/// plays the celebration for a completed restaurant.
class LevelResultCollector : public engine::Component {
public:
    explicit LevelResultCollector(MainMenuController& home) : home(home) {}

    /// Takes back a win that a kill or a quit on the win panel kept from being credited.
    void RestoreKeptWin();
    void CollectLevelRewards() { Start(IECollect()); }
    void UnlockResAndCollectReward() { completion = Start(IEComplete()); }
    bool IsCompletingRestaurant() const { return completion.IsRunning(); }

private:
    void OnDestroy() override;

    engine::Sequence IECollect();
    void Credit(const core::LevelData& level);
    void FlyRewards(const core::LevelData& level, engine::Vec2 from);
    bool IsBackFromEventLevel() const;
    void ReturnToRestaurant();
    void Greet();

    engine::Sequence IEComplete();
    void PayCompletion(int chapter, engine::Action onClosed);

    MainMenuController& home;
    core::LevelPtr credited;
    engine::SequenceHandle completion;
};

/// The tab that helps most after losing a level twice.
int GetDetailPanelIndex();

inline constexpr int COMPLETION_ENERGY_MINUTES = 30;
int CompletionRubies(int chapter);

}  // namespace menu
