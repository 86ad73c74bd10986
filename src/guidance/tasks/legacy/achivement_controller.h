#pragma once

#include <string>
#include <vector>

#include "core/data/task_records.h"
#include "core/service.h"

namespace guidance {

/// The names serve as record ids and in text keys.
enum class AchivementID {
    // clang-format off
    Achivement_1, Achivement_2, Achivement_3, Achivement_4, Achivement_5, Achivement_6, Achivement_7, Achivement_8,
    Achivement_9, Achivement_10, Achivement_11, Achivement_12, Achivement_13, Achivement_14, Achivement_15,
    Achivement_16, Achivement_17, Achivement_18, Achivement_19, Achivement_20, Achivement_21, Achivement_22,
    Achivement_23, Achivement_24, Achivement_25, Achivement_26, Achivement_0,
    // clang-format on
};

std::string NameOf(AchivementID id);

/// The definition of one achievement of the older list.
struct AchivementDataDefault {
    static constexpr int TIERS = 3;

    std::string id;
    std::string AchivementName, AchivementDes;  ///< the panel shows localised texts instead
    std::vector<int> Target, Reward;

    /// Of the next tier after that many claims; of the last once all are claimed.
    int TargetAfter(int idDone) const;
    int RewardAfter(int idDone) const;
    bool IsClaimable(const core::AchivementData& record) const;

    void Describe(engine::json::Fields& field);
};

struct AchivementDataDefaults {
    std::vector<AchivementDataDefault> Achivement;

    bool IsValid() const;
    void Describe(engine::json::Fields& field);
};

/// Tracks the older list of 26 achievements, which the game neither feeds nor opens at present. Progress changes
/// memory only: the caller saves.
class AchivementController : public core::Service<AchivementController, core::LaterCopy::DestroysItself> {
public:
    void LoadDefaultAchievement();
    /// A zeroed record for each definition.
    core::AchivementDatas GetDefaultAchievement() const;
    /// Null when there is none.
    const AchivementDataDefault* GetAchivementDataDefault(AchivementID id) const { return Definition(NameOf(id)); }

    std::vector<core::AchivementData>& AchivementDatas() const;
    int GetAchivementCount() const { return int(AchivementDatas().size()); }
    /// Adds the record when the save has none.
    core::AchivementData& GetAchivementData(AchivementID id);
    int GetCurrentAchivementValue(AchivementID id) { return GetAchivementData(id).CurrentValue; }
    /// Both are 0 without a definition.
    int GetAchivementReward(AchivementID id);
    int GetAchivementTarget(AchivementID id);
    bool CheckAchivementNotification() const;

    /// A count of 0 breaks the streak of `Achivement_2`.
    void AddAchivementProgress(AchivementID id, int count);
    void OnWinUseItems(const std::vector<int>& itemIds);
    /// Counts the payment, whatever its amount.
    void OnEarnCoin(int /*amount*/) { AddAchivementProgress(AchivementID::Achivement_16, 1); }
    void OnCustomerServed() { AddAchivementProgress(AchivementID::Achivement_15, 1); }
    void OnCollectLike() { AddAchivementProgress(AchivementID::Achivement_22, 1); }
    void OnDoCombo(int combo);
    void OnServeFood(int foodId);
    /// Counts one more when every level of restaurant 1, 2, 3 or 4 holds one more star.
    void CheckAchivementWinAllChapter(int ResID);

private:
    const AchivementDataDefault* Definition(const std::string& name) const;

    AchivementDataDefaults achivementDataDefaults;
};

}  // namespace guidance
