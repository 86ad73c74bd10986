#pragma once

#include <string>
#include <vector>

#include "core/config/items_data.h"
#include "engine/entity.h"

namespace economy {

/// Everything that one reward holds. Amounts of 0 are left out.
struct Reward {
    int gold = 0;
    int ruby = 0;
    int energyMinutes = 0;
    /// Items, the energy cap and customer skins, in the order of their cards.
    std::vector<core::ItemsPack> items;
    int antiOvercookMinutes = 0;
    int instantCookMinutes = 0;
    int autoServeMinutes = 0;

    /// A configured list; a later entry of a currency or of minutes replaces an earlier one.
    static Reward Of(const std::vector<core::CookingReward>& entries);

    /// Files the amount of any `ItemType` or `RewardId` where it belongs.
    Reward& With(int id, int amount);
    /// Two parallel lists, as far as both reach.
    Reward& WithItems(const std::vector<int>& ids, const std::vector<int>& amounts);

    /// One entry for each card of the popup, in its order.
    std::vector<core::ItemsPack> Cards() const;
};

/// How the popup treats a reward. The defaults grant it, report it and offer no doubling.
struct RewardOptions {
    /// Report the grants to analytics. A purchase has a report of its own.
    bool logEvent = true;
    /// Grant on opening. When false the caller grants, except for the booster minutes, which the claim always grants.
    bool claimReward = true;
    /// Offer everything once more for a video, counted against the ad setting `adsName`.
    bool canDouble = false;
    std::string adsName;
    /// Multiplies every grant and every card.
    int multiple = 1;
    /// Runs once, when the popup is claimed or closed. Pass it through `Guarded`.
    engine::Action onClose;
};

/// Pays through the home screen's popup. Where there is none, it grants, saves and calls back without showing anything.
///
///     economy::ShowReward({.ruby = 10, .energyMinutes = 30}, {.canDouble = true, .adsName = "default"});
void ShowReward(const Reward& reward, RewardOptions options = {});

/// Adds `amount` of any `ItemType` or `RewardId` to the player's record. It neither reports nor saves.
void Grant(int id, int amount);
/// The same for every card of a reward.
void Grant(const Reward& reward, int multiple = 1);

/// Whether the amount of this id is a number of minutes.
bool IsMinutes(int id);
/// The picture of any `ItemType` or `RewardId`; gold for an unknown id.
std::string RewardPicture(int id);
/// "30m" for minutes, else "x30".
std::string RewardAmountText(int id, int amount);

}  // namespace economy
