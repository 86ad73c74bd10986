#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/config/task_config.h"

namespace core {

/// The saved progress of one daily task or achievement.
struct TaskAndAchievementProgressData {
    static constexpr int TIERS = 3;

    int ID = 0;
    TypeAchievement typeAchievement = TypeAchievement::DailyTask;
    int curentLevel = 0;  ///< the next tier to claim; `TIERS` when all are claimed
    int Progress = 0;
    std::array<bool, TIERS> isClaimed{};
    std::array<bool, TIERS> isShowed{};
    std::array<int, TIERS> tiers{};  ///< the targets as they were when the record was made

    /// Adds `value` if the task or achievement is open to the player.
    void SetProgress(int value);
    /// Adds, clamps and asks for a save, except that a daily task reaching its target waits for the next one.
    void IncreaseProgress(int value);
    void ResetData();
    void ClaimReward();

    bool IsUnlockAchievement(int maxRes) const;
    /// The share of the current tier's target.
    float GetProgress() const;
    int GetMaxTierConfig() const;
    bool IsClaimed(int tier) const;
    /// Ready to claim, as a daily task and as an achievement.
    bool CanShowDailyTask() const { return curentLevel == 0 && Progress >= tiers[0]; }
    bool CanShowNotiAchivie() const;
    /// True once for each tier reached.
    bool CanShowAchievement();
    std::string GetNameAchievement() const;

    void Describe(engine::json::Fields& field);

private:
    bool HasTierLeft() const { return curentLevel >= 0 && curentLevel < TIERS; }
};

/// Records are shared: a current daily task is the pool's own entry until the next load. Lists hold no null.
using TaskProgressPtr = std::shared_ptr<TaskAndAchievementProgressData>;
using TaskProgressList = std::vector<TaskProgressPtr>;

/// The first record with that id; null when there is none.
TaskProgressPtr FindTask(const TaskProgressList& list, int id);

/// The daily tasks of the running period.
struct DataDailyTask {
    static constexpr int SLOTS = 4;

    TaskProgressList listCurrentTask;
    TaskProgressList listTempProgressCurrentTask;  ///< copies that the progress notices count up from
    int countCompeltedTask = 0;
    bool hasClaimBonus = false;

    void SetTempProgressData(const TaskAndAchievementProgressData& currentData);
    void ResetDataTemp() { listTempProgressCurrentTask.clear(); }

    void Describe(engine::json::Fields& field);
};

struct AchivementData {
    std::string id;
    int CurrentValue = 0;
    int idDone = 0;  ///< tiers claimed

    void Describe(engine::json::Fields& field);
};

/// The progress of the older achievement list.
struct AchivementDatas {
    std::vector<AchivementData> ListAchivementData;

    void Describe(engine::json::Fields& field);
};

}  // namespace core
