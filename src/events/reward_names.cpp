/*
 * Translates the reward names of configured tracks into item ids, icons and reward totals, and
 * draws the rubies of a final chest. One table holds the known names, and the methods look a name
 * up there and then branch on its kind. What differs between features, the skin and the handling
 * of seasonal avatars, sits in the RewardNames constants.
 */
#include "events/reward_names.h"

#include <algorithm>

#include "core/data/saturating.h"
#include "core/item_type.h"
#include "engine/graphics.h"
#include "engine/random.h"

namespace events {
namespace {

namespace ItemType = core::ItemType;
namespace RewardId = core::RewardId;

// The kind decides how an id is used: a currency goes into a total, a skin takes its id from the
// feature, and a seasonal avatar is paid only by features that allow it.
enum class Kind { Currency, Item, Skin, Avatar, SeasonalAvatar };

struct Name {
    std::string_view text;
    Kind kind;
    int id;
};

constexpr std::string_view UNLIMITED_ENERGY = "Limitless Energy";

constexpr Name NAMES[]{
    {"Coin", Kind::Currency, RewardId::Gold},
    {"Gem", Kind::Currency, RewardId::Ruby},
    {UNLIMITED_ENERGY, Kind::Currency, RewardId::UnlimitedEnergy},
    {"2 Chance", Kind::Item, ItemType::Second_Chance},
    {"Add Customer", Kind::Item, ItemType::Add_Customers},
    {"Add Time", Kind::Item, ItemType::Add_Seconds},
    {"Anti Over", Kind::Item, ItemType::Anti_OverCook},
    {"Auto Serve", Kind::Item, ItemType::AutoServe},
    {"Caramen", Kind::Item, ItemType::Pudding},
    {"Double Coin", Kind::Item, ItemType::Double_Coin},
    {"Energy", Kind::Item, RewardId::EnergyCap},
    {"Instant", Kind::Item, ItemType::Instant_Cook},
    {"Customer New", Kind::Skin, 0},
    {"Avatar", Kind::Avatar, 9},
    {"Avatar 2", Kind::Avatar, 50},
    {"Avatar CN", Kind::SeasonalAvatar, 8},
    {"Avatar CN 2", Kind::SeasonalAvatar, 60},
};

/// A draw from ten picks the first band that it lies below, and the rubies come from that band's range.
struct ChestBand {
    // Both ends of the ruby range, least and most, can be drawn.
    int drawBelow, least, most;
};
// Draws 0 to 7 give 50 to 200 rubies, 8 gives 201 to 300 and 9 gives 301 to 400. The bands must
// stay sorted by drawBelow, because the search in SetGemForLastReward relies on it.
constexpr std::array<ChestBand, 3> CHEST_BANDS{{{8, 50, 200}, {9, 201, 300}, {10, 301, 400}}};

// Null for an unknown name, which callers have to test for. Letter case and spaces count.
const Name* Lookup(std::string_view text) {
    const auto found = std::ranges::find(NAMES, text, &Name::text);
    return found == std::end(NAMES) ? nullptr : found;
}

}  // namespace

// The values are, in order, the skin, whether seasonal avatars are paid and whether their icons
// are shown.
const RewardNames SUPER_CHEF_NAMES{RewardId::EventPassSkin, false, true};
const RewardNames COLLECT_HEART_NAMES{RewardId::EventPassSkin, true, true};
const RewardNames EVENT_PASS_NAMES{RewardId::EventPassSkin, false, false};
const RewardNames CHRISTMAS_NIGHT_NAMES{RewardId::DecemberSkin, false, false};
const RewardNames EASTER_PASS_NAMES{RewardId::SpringSkin, false, false};

bool RewardNames::IsCurrency(std::string_view typeReward) {
    const Name* name = Lookup(typeReward);
    return name && name->kind == Kind::Currency;
}

int RewardNames::SetReward(std::string_view typeReward) const {
    const Name* name = Lookup(typeReward);
    if (!name || name->kind == Kind::Currency) return 0;
    if (name->kind == Kind::SeasonalAvatar && !paysSeasonalAvatars) return 0;
    // The table's 0 for "Customer New" is a placeholder and is not returned; the feature's own
    // skin is.
    return name->kind == Kind::Skin ? customerSkin : name->id;
}

void RewardNames::SetTypeReward(std::string_view typeReward, engine::Image& image) const {
    const Name* name = Lookup(typeReward);
    if (!name) return;
    if (name->kind == Kind::Avatar || name->kind == Kind::SeasonalAvatar) {
        // Only the family of avatars that the feature shows gets the icon. For EVENT_PASS_NAMES,
        // "Avatar" sets it and "Avatar CN" leaves the image as it was.
        if (showsSeasonalAvatars == (name->kind == Kind::SeasonalAvatar)) image.picture = "icons/customer";
        return;
    }
    image.picture = economy::RewardPicture(name->kind == Kind::Skin ? customerSkin : name->id);
}

void RewardNames::AddTo(economy::Reward& reward, const core::Item& entry) const {
    const Name* name = Lookup(entry.typeReward);
    if (!name) return;
    // The sum saturates, so a very large configured number cannot wrap the total around.
    const auto addTo = [&](int& total) { total = core::SaturatedSum(total, entry.number); };
    if (name->id == RewardId::Gold) addTo(reward.gold);
    if (name->id == RewardId::Ruby) addTo(reward.ruby);
    if (name->id == RewardId::UnlimitedEnergy) addTo(reward.energyMinutes);
    // SetReward gives 0 for currencies, which keeps them from being listed as items as well. Items
    // are not merged: the same name twice makes two entries.
    if (const int id = SetReward(entry.typeReward)) reward.items.push_back({id, entry.number});
}

std::string AmountLabel(const core::Item& entry) {
    const std::string number = std::to_string(entry.number);
    return entry.typeReward == UNLIMITED_ENERGY ? number + "m" : "x" + number;
}

int SetGemForLastReward() {
    const int draw = engine::Random().Range(0, CHEST_BANDS.back().drawBelow);
    // Finds the first band whose drawBelow is greater than the draw: 8 skips the first band and
    // takes the second. The draw stays below the last drawBelow, so a band is always found.
    const ChestBand& band = *std::ranges::upper_bound(CHEST_BANDS, draw, {}, &ChestBand::drawBelow);
    // The upper end of Range is exclusive, hence the 1 added to include the most.
    return engine::Random().Range(band.least, band.most + 1);
}

}  // namespace events
