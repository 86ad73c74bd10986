/*
 * Keeps progress for the older achievements by joining two lists on a text id: definitions parsed
 * from the remote configuration, and records that live in the player's save. Game events reach
 * AddAchivementProgress, mostly through the lookup tables below, and raise a record's
 * CurrentValue. A record's idDone counts its claimed tiers and so picks the target and reward that
 * apply next. LoadDefaultAchievement has to run before anything that needs a definition; until
 * then targets and rewards read as 0 and no notice is due.
 */
#include "guidance/tasks/legacy/achivement_controller.h"

#include <algorithm>
#include <span>

#include "core/config/firebase_service_controller.h"
#include "core/data/data_controller.h"
#include "core/data/saturating.h"
#include "core/item_type.h"
#include "engine/log.h"

namespace guidance {

using core::Data;
using enum AchivementID;

namespace {

namespace item = core::ItemType;

// One row of a lookup table: the key of an event and the achievement it feeds. Several keys may
// share one achievement, as the foods do.
struct Feed {
    int key;
    AchivementID achievement;
};

constexpr Feed ITEMS[] = {{item::Anti_OverCook, Achivement_12},
                          {item::Double_Coin, Achivement_13},
                          {item::Instant_Cook, Achivement_14},
                          {item::Add_Customers, Achivement_20},
                          {item::Add_Seconds, Achivement_21}};
constexpr Feed COMBOS[] = {{3, Achivement_17}, {4, Achivement_18}, {5, Achivement_19}};
constexpr Feed RESTAURANTS[] = {{1, Achivement_23}, {2, Achivement_24}, {3, Achivement_25}, {4, Achivement_26}};
constexpr Feed FOODS[] = {
    {1100, Achivement_1}, {1105, Achivement_1}, {1115, Achivement_1},  {1130, Achivement_1},  {1165, Achivement_1},
    {1000, Achivement_3}, {2106, Achivement_4}, {2113, Achivement_4},  {2114, Achivement_4},  {2121, Achivement_4},
    {2000, Achivement_5}, {2231, Achivement_6}, {2263, Achivement_6},  {2300, Achivement_7},  {3100, Achivement_8},
    {3111, Achivement_8}, {3112, Achivement_8}, {3125, Achivement_8},  {3126, Achivement_8},  {3216, Achivement_9},
    {3233, Achivement_9}, {3251, Achivement_9}, {3000, Achivement_10}, {3300, Achivement_10},
};

// Takes the first row with this key; a key outside the table gives an empty result, which the
// callers treat as nothing to count.
std::optional<AchivementID> FedBy(std::span<const Feed> feeds, int key) {
    const auto found = std::ranges::find(feeds, key, &Feed::key);
    return found == feeds.end() ? std::nullopt : std::optional(found->achievement);
}

// With three values, idDone 0 reads the first, and 3 is clamped to index 2, so the last value
// stays in use after the final claim. The list must not be empty, which is the rule IsValid
// checks.
int TierValue(const std::vector<int>& values, int idDone) {
    return values[std::clamp(idDone, 0, int(values.size()) - 1)];
}

}  // namespace

// The enum starts at 0 with Achivement_1, so value 11 gives "Achivement_12". Achivement_0 stands
// last and would come out as 27 without its own case.
std::string NameOf(AchivementID id) {
    return fmt::format("Achivement_{}", id == Achivement_0 ? 0 : int(id) + 1);
}

int AchivementDataDefault::TargetAfter(int idDone) const {
    return TierValue(Target, idDone);
}

int AchivementDataDefault::RewardAfter(int idDone) const {
    return TierValue(Reward, idDone);
}

// The tier test is needed because TargetAfter goes on returning the last target, which a finished
// record would meet again and again.
bool AchivementDataDefault::IsClaimable(const core::AchivementData& record) const {
    return record.idDone < TIERS && record.CurrentValue >= TargetAfter(record.idDone);
}

void AchivementDataDefault::Describe(engine::json::Fields& field) {
    field("id", id)("AchivementName", AchivementName)("AchivementDes", AchivementDes);
    field("Target", Target)("Reward", Reward);
}

bool AchivementDataDefaults::IsValid() const {
    return std::ranges::none_of(Achivement,
                                [](const auto& each) { return each.Target.empty() || each.Reward.empty(); });
}

void AchivementDataDefaults::Describe(engine::json::Fields& field) {
    field("Achivement", Achivement);
}

void AchivementController::LoadDefaultAchievement() {
    achivementDataDefaults =
        core::FirebaseServiceController::Instance().GetAchivement().Parse<AchivementDataDefaults>();
}

// Follows the loaded definitions, so it gives an empty list when none are loaded.
core::AchivementDatas AchivementController::GetDefaultAchievement() const {
    core::AchivementDatas records;
    for (const auto& definition : achivementDataDefaults.Achivement)
        records.ListAchivementData.push_back({.id = definition.id});
    return records;
}

// The pointer leads into achivementDataDefaults and goes stale when LoadDefaultAchievement
// replaces the definitions.
const AchivementDataDefault* AchivementController::Definition(const std::string& name) const {
    const auto& definitions = achivementDataDefaults.Achivement;
    const auto found = std::ranges::find(definitions, name, &AchivementDataDefault::id);
    return found == definitions.end() ? nullptr : &*found;
}

std::vector<core::AchivementData>& AchivementController::AchivementDatas() const {
    return Data().GetAchievementData().ListAchivementData;
}

// Adding a record may move the whole list, so a reference from an earlier call must not be kept
// across a call for another id.
core::AchivementData& AchivementController::GetAchivementData(AchivementID id) {
    auto& records = AchivementDatas();
    const auto found = std::ranges::find(records, NameOf(id), &core::AchivementData::id);
    return found != records.end() ? *found : records.emplace_back(core::AchivementData{.id = NameOf(id)});
}

int AchivementController::GetAchivementReward(AchivementID id) {
    const auto* definition = GetAchivementDataDefault(id);
    return definition ? definition->RewardAfter(GetAchivementData(id).idDone) : 0;
}

int AchivementController::GetAchivementTarget(AchivementID id) {
    const auto* definition = GetAchivementDataDefault(id);
    return definition ? definition->TargetAfter(GetAchivementData(id).idDone) : 0;
}

// Walks the saved records and adds none; a record whose definition is gone is passed over.
bool AchivementController::CheckAchivementNotification() const {
    return std::ranges::any_of(AchivementDatas(), [this](const core::AchivementData& record) {
        const auto* definition = Definition(record.id);
        return definition && definition->IsClaimable(record);
    });
}

// Progress is not cut at the target, so the surplus carries into the next tier: 12 against targets
// 10 and 25 is claimable, then stands at 12 of 25. The saturated sum keeps a huge total from
// wrapping round.
void AchivementController::AddAchivementProgress(AchivementID id, int count) {
    int& value = GetAchivementData(id).CurrentValue;
    value = id == Achivement_2 && count == 0 ? 0 : core::SaturatedSum(value, count);
}

// Looping over the table rather than the items counts each kind once per win, even if the list
// holds it twice.
void AchivementController::OnWinUseItems(const std::vector<int>& itemIds) {
    for (const Feed& feed : ITEMS) {
        if (std::ranges::count(itemIds, feed.key) > 0) AddAchivementProgress(feed.achievement, 1);
    }
}

// The length must match exactly: a combo of 4 feeds only Achivement_18, and one of 6 feeds
// nothing.
void AchivementController::OnDoCombo(int combo) {
    if (const auto id = FedBy(COMBOS, combo)) AddAchivementProgress(*id, 1);
}

void AchivementController::OnServeFood(int foodId) {
    const auto id = FedBy(FOODS, foodId);
    if (!id) return;
    AddAchivementProgress(*id, 1);
    AddAchivementProgress(Achivement_26, 1);
}

// CurrentValue is the number of stars that every level already holds. From 1, levels at 2, 3 and 2
// stars raise it to 2, while a single level still at 1 ends the call. One call adds one at most.
void AchivementController::CheckAchivementWinAllChapter(int ResID) {
    const auto id = FedBy(RESTAURANTS, ResID);
    const core::RestaurantData* restaurant = Data().GetRestaurantById(ResID);
    if (!id || !restaurant) return;
    core::AchivementData& record = GetAchivementData(*id);
    if (record.idDone >= AchivementDataDefault::TIERS) return;

    const int levels = restaurant->levelProgressLock.empty() ? 0 : restaurant->levelProgressLock.back();
    for (int level = 1; level <= levels; ++level) {
        if (Data().GetLevelState(ResID, level) <= record.CurrentValue) return;
    }
    ++record.CurrentValue;
}

}  // namespace guidance
