#pragma once

#include "core/data/restaurant_store.h"
#include "core/service.h"

namespace core {

/// The store of the event restaurants, with its own file. Every change is written at once and never reaches the
/// cloud, and the difficulty tier plays no part.
class EventDataController : public Service<EventDataController, LaterCopy::StaysInert, RestaurantStore> {
public:
    static constexpr const char* FILE_NAME = "event_data.dat";

    void LoadData();
    void SaveData();
    void ResetData();

    void SetLevelState(int chapter, int levelId, int value) override;
    void SetMachineLevel(int machineId, int level) override;
    /// Whether the level map's rewards are paid out up to exactly that progress.
    bool HasRestaurantRewarded(int chapterId, int progress) const;
    void SetRestaurantRewarded(int chapterId, int progress);

private:
    void OnAppQuit() override { SaveData(); }
    LevelPtr GetLevel(int chapter, int levelId) const override;
    void LoadRestaurants();
};

}  // namespace core
