/*
 * Turns configured lists and rewards built in code into changes to the player's record. With sorts
 * each entry into a field or the item list, and Cards lays them out again as one ordered list
 * without the empty ones, from which the grants are made. Grant is where an id becomes a change to
 * the record. It does not save, so its caller has to; ShowReward does so itself when there is no
 * popup.
 */
#include "economy/rewards/reward.h"

#include <climits>

#include "core/data/data_controller.h"
#include "core/item_type.h"
#include "core/pref_keys.h"
#include "economy/energy/energy_controller.h"
#include "economy/rewards/reward_panel_controller.h"
#include "platform/preferences.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"
#include "ui/kit.h"

namespace economy {

namespace RewardId = core::RewardId;

namespace {

// Fills the energy up to the new cap as well. The display is refreshed only if its controller
// exists; the record changes either way.
void RaiseEnergyCap() {
    platform::Prefs().SetInt(core::pref::MAX_ENERGY, core::RAISED_MAX_ENERGY);
    core::Data().SetEnergy(core::RAISED_MAX_ENERGY);
    if (auto* energy = EnergyController::TryInstance()) energy->SetTextEnergyCount();
}

bool IsSkin(int id) {
    return id == RewardId::EventPassSkin || id == RewardId::DecemberSkin || id == RewardId::SpringSkin;
}

/// A list may take items away, but no more than are held.
void AddHolding(int id, int amount) {
    auto& data = core::Data();
    // With 3 held, -5 becomes -3 and leaves 0, while +5 passes unchanged. The inner max treats a
    // negative holding as 0; otherwise a holding of -2 would turn a removal into a gain of 2.
    data.AddItem(id, std::max(amount, -std::max(data.GetItemQuantity(id), 0)));
}

void GrantSkin(int id) {
    core::Data().AddCustomerSkin(id);
    platform::Prefs().SetInt(core::pref::SHOWOFF_SKIN, 1);
}

}  // namespace

Reward Reward::Of(const std::vector<core::CookingReward>& entries) {
    Reward reward;
    for (const auto& entry : entries) reward.With(entry.ItemID, entry.Quantity);
    return reward;
}

Reward& Reward::With(int id, int amount) {
    // Ids with a field of their own. Any other id, even an unknown one, goes to the items, where
    // repeated ids stay separate entries.
    static constexpr std::pair<int, int Reward::*> FIELDS[] = {
        {RewardId::Gold, &Reward::gold},
        {RewardId::Ruby, &Reward::ruby},
        {RewardId::UnlimitedEnergy, &Reward::energyMinutes},
        {RewardId::UnlimitedAntiOvercook, &Reward::antiOvercookMinutes},
        {RewardId::UnlimitedInstantCook, &Reward::instantCookMinutes},
        {RewardId::UnlimitedAutoServe, &Reward::autoServeMinutes},
    };
    for (const auto& [fieldId, field] : FIELDS) {
        if (fieldId != id) continue;
        // Assigns and does not add: gold 50 followed by gold 20 leaves 20.
        this->*field = amount;
        return *this;
    }
    items.push_back({id, amount});
    return *this;
}

Reward& Reward::WithItems(const std::vector<int>& ids, const std::vector<int>& amounts) {
    // Three ids with two amounts give two items. The ids are not sorted into fields, so gold
    // passed here gets a card of its own beside the one from the gold field.
    for (std::size_t i = 0; i < std::min(ids.size(), amounts.size()); ++i) items.push_back({ids[i], amounts[i]});
    return *this;
}

std::vector<core::ItemsPack> Reward::Cards() const {
    std::vector<core::ItemsPack> cards{
        {RewardId::Gold, gold},
        {RewardId::Ruby, ruby},
        {RewardId::UnlimitedEnergy, energyMinutes},
        {RewardId::UnlimitedAntiOvercook, antiOvercookMinutes},
        {RewardId::UnlimitedInstantCook, instantCookMinutes},
        {RewardId::UnlimitedAutoServe, autoServeMinutes},
    };
    std::ranges::copy(items, std::back_inserter(cards));
    // An item can be taken away, but no list can put a balance in debt.
    std::erase_if(cards, [](const auto& card) {
        // A card of -5 gold is dropped, one of -5 of an item is kept. An amount of 0 drops any
        // card, so a skin or the energy cap needs some other amount to be granted at all.
        const bool isBalance = card.itemId == RewardId::Gold || card.itemId == RewardId::Ruby || IsMinutes(card.itemId);
        return card.itemQuantity == 0 || (card.itemQuantity < 0 && isBalance);
    });
    return cards;
}

void ShowReward(const Reward& reward, RewardOptions options) {
    // An existing popup takes over the whole reward, with its grants and its callback, so nothing
    // below may run as well.
    if (auto* popup = RewardPanelController::TryInstance()) return popup->Init(reward, std::move(options));

    for (const auto& [id, amount] : reward.Cards()) {
        // With claimReward false, 10 rubies and 15 minutes of auto-serve add only the minutes
        // here; the caller has already seen to the rubies.
        if (options.claimReward || IsBoosterMinutes(id)) Grant(id, Multiplied(amount, options.multiple));
    }
    // Saved before the callback, which may lead on to other screens.
    core::Data().SaveData(true);
    if (options.onClose) options.onClose();
}

void Grant(int id, int amount) {
    auto& data = core::Data();
    switch (id) {
        case RewardId::Gold:
            return data.AddGold(amount);
        case RewardId::Ruby:
            return data.AddRuby(amount);
        case RewardId::UnlimitedEnergy:
            return data.AddUnlimitedEnergy(amount);
        case RewardId::UnlimitedAntiOvercook:
            return data.AddUnlimitedAntiOvercook(amount);
        case RewardId::UnlimitedInstantCook:
            return data.AddUnlimitedInstantCook(amount);
        case RewardId::UnlimitedAutoServe:
            return data.AddUnlimitedAutoServed(amount);
        case RewardId::EnergyCap:
            return RaiseEnergyCap();
        default:
            // Skins are told apart here and ignore the amount. Whatever else reaches this line is
            // treated as an item, so a new kind of reward needs a case above.
            return IsSkin(id) ? GrantSkin(id) : AddHolding(id, amount);
    }
}

void Grant(const Reward& reward, int multiple) {
    // Cards has already removed debts and empty amounts, so the multiple applies only to what is
    // left.
    for (const auto& [id, amount] : reward.Cards()) Grant(id, Multiplied(amount, multiple));
}

// Gold and rubies are reported twice, as an earning event and as a resource flow. Booster minutes
// have no branch of their own and go out as items; unlocks are not reported.
void ReportGrant(int id, int amount) {
    constexpr auto SOURCE = services::FlowType::Source;
    constexpr const char* PLACE = "reward_panel";
    if (id == RewardId::Gold) {
        services::APIController::Instance().LogEventEarnGold(amount, "reward");
        services::LogGoldFlow(SOURCE, PLACE, amount);
    } else if (id == RewardId::Ruby) {
        services::APIController::Instance().LogEventEarnRuby(amount, "reward");
        services::LogRubyFlow(SOURCE, PLACE, amount);
    } else if (id == RewardId::UnlimitedEnergy) {
        services::LogUnlimitedEnergyFlow(SOURCE, PLACE, amount);
    } else if (!IsUnlock(id)) {
        services::LogItemFlow(SOURCE, PLACE, id, amount);
    }
}

int Multiplied(int amount, int multiple) {
    // The product is formed in 64 bits, because an int would overflow before it could be clamped:
    // 2,000,000,000 times 2 gives 2,147,483,647.
    return int(std::clamp<std::int64_t>(std::int64_t(amount) * multiple, INT_MIN, INT_MAX));
}

bool IsUnlock(int id) {
    return id == RewardId::EnergyCap || IsSkin(id);
}

bool IsBoosterMinutes(int id) {
    return id == RewardId::UnlimitedAntiOvercook || id == RewardId::UnlimitedInstantCook ||
           id == RewardId::UnlimitedAutoServe;
}

bool IsMinutes(int id) {
    return id == RewardId::UnlimitedEnergy || IsBoosterMinutes(id);
}

// Booster minutes, the energy cap and skins pass only if the list of item types holds their id.
bool IsPlainReward(int id) {
    return id == RewardId::Gold || id == RewardId::Ruby || id == RewardId::UnlimitedEnergy ||
           std::ranges::count(core::ItemType::ALL, id) > 0;
}

std::string RewardPicture(int id) {
    const std::string picture = fmt::format("items/{}", id);
    // The fallback is for an id without a picture, so a newly configured reward still shows
    // something.
    return ui::HasPicture(picture) ? picture : fmt::format("items/{}", RewardId::Gold);
}

std::string PlainRewardPicture(int id) {
    return RewardPicture(IsPlainReward(id) ? id : RewardId::Gold);
}

Reward PlainReward(const core::CookingReward& entry) {
    // The empty reward has no cards, so granting it changes nothing.
    return IsPlainReward(entry.ItemID) ? Reward::Of({entry}) : Reward{};
}

std::string RewardAmountText(int id, int amount) {
    return IsMinutes(id) ? fmt::format("{}m", amount) : fmt::format("x{}", amount);
}

engine::Caption RewardAmountCaption(int id, int amount) {
    return IsMinutes(id) ? engine::Caption::Key("unit_minutes").With(amount)
                         : engine::Caption(fmt::format("x{}", amount));
}

std::vector<core::CookingReward> Page(const std::vector<core::CookingReward>& entries, int page, int length) {
    // Both ends are held within the list. Of 7 entries in pages of 3, page 2 runs from 6 to 7 and
    // holds one, and page 3 starts and ends at 7 and is empty, as is a negative page. The length
    // must not be negative, or the end would come before the start.
    const auto at = [&](int index) { return entries.begin() + std::clamp(index, 0, int(entries.size())); };
    return {at(page * length), at((page + 1) * length)};
}

}  // namespace economy
