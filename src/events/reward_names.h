#pragma once

#include <string>
#include <string_view>

#include "core/live/event_records.h"
#include "economy/rewards/reward.h"

namespace engine {
class Image;
}

namespace events {

/// What the reward names of configured tracks and tiers ("Coin", "Add Time", ...) mean to one feature. Names are
/// compared exactly.
struct RewardNames {
    /// The skin that "Customer New" unlocks.
    int customerSkin;
    /// Whether it pays "Avatar CN" and "Avatar CN 2".
    bool paysSeasonalAvatars;
    /// Whether those two have its avatar icons, in place of "Avatar" and "Avatar 2".
    bool showsSeasonalAvatars;

    /// "Coin", "Gem" or "Limitless Energy".
    static bool IsCurrency(std::string_view typeReward);
    /// The item id of a name; 0 for a currency and for a name that the feature does not know.
    int SetReward(std::string_view typeReward) const;
    /// Gives the image the name's icon. A name without one leaves it as it is.
    void SetTypeReward(std::string_view typeReward, engine::Image& image) const;
    /// Currencies and minutes add up, items are appended, and an unknown name adds nothing.
    void AddTo(economy::Reward& reward, const core::Item& entry) const;
};

extern const RewardNames SUPER_CHEF_NAMES;
extern const RewardNames COLLECT_HEART_NAMES;
extern const RewardNames EVENT_PASS_NAMES;
extern const RewardNames CHRISTMAS_NIGHT_NAMES;
extern const RewardNames EASTER_PASS_NAMES;

/// "30m" for unlimited energy, else "x30".
std::string AmountLabel(const core::Item& entry);

/// Draws the rubies of the chest at the end of a track.
int SetGemForLastReward();

}  // namespace events
