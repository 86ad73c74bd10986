#include "core/data/data_controller.h"
#include "economy/rewards/reward.h"

/// Pays the menus' rewards in a build that has no reward popup.
[[gnu::weak]] void economy::ShowReward(const Reward& reward, RewardOptions options) {
    auto& data = core::Data();
    data.AddRuby(reward.ruby);
    if (reward.energyMinutes > 0) data.AddUnlimitedEnergy(reward.energyMinutes);
    for (const auto& item : reward.items) data.AddItem(item.itemId, item.itemQuantity);
    data.SaveData(true);
    if (options.onClose) options.onClose();
}
