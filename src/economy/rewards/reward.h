#pragma once

#include <string>
#include <vector>

#include "core/config/items_data.h"
#include "engine/entity.h"
#include "engine/localization.h"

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
/// Tells analytics of one grant, as the popup does.
void ReportGrant(int id, int amount);

/// Stops at the ends of the range, whatever a configuration or a server asks for.
int Multiplied(int amount, int multiple);

/// The energy cap and the skins, which are owned or not: no amount applies, and doubling leaves them out.
bool IsUnlock(int id);
bool IsBoosterMinutes(int id);
/// Whether the amount of this id is a number of minutes.
bool IsMinutes(int id);
/// The picture of any `ItemType` or `RewardId`; gold for an unknown id.
std::string RewardPicture(int id);
/// "30m" for minutes, else "x30": the calendars' and the events' own labels, the same in every language.
std::string RewardAmountText(int id, int amount);
/// "30 min" for minutes, in the unit of the current language, else "x30".
engine::Caption RewardAmountCaption(int id, int amount);

/// Gold, rubies, unlimited energy or an item: all that a calendar day or a step of the video track can hold.
bool IsPlainReward(int id);
/// Any other entry shows gold and holds nothing.
Reward PlainReward(const core::CookingReward& entry);
std::string PlainRewardPicture(int id);

/// The `page`-th run of `length` entries of a configured list; shorter, or empty, where the list ends.
std::vector<core::CookingReward> Page(const std::vector<core::CookingReward>& entries, int page, int length);

}  // namespace economy
