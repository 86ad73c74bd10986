/*
 * Decides from a placement's count and last show whether another ad may appear, and keeps those
 * records in a file. The rules come from the caller on each run and are not stored; the
 * placement's name joins a rule to its record. Changes to a record stay in memory until
 * SaveAdsData is called.
 */
#include "pexa_sdk/ads/ads_data.h"

#include <algorithm>
#include <limits>

#include "platform/record_file.h"

namespace Pexa {
namespace {

constexpr int MOST = std::numeric_limits<int>::max();
/// No show can have been counted before 2000 or after 2100.
constexpr double LATEST_SHOW = 100 * 365.25 * 86400;

struct StoredCollection {
    std::vector<AdsData> adsCollection;

    void Describe(engine::json::Fields& field) { field("adsCollection", adsCollection); }
};

template <class List>
auto* Named(List& list, const std::string& name, AdsDataCollection::Match match) {
    decltype(list.data()) found = nullptr;
    for (auto& entry : list) {
        // First keeps the earliest match, while Last lets each later one replace it. Without a
        // match the result is null.
        if (entry.adsName == name && (!found || match == AdsDataCollection::Match::Last)) found = &entry;
    }
    return found;
}

}  // namespace

bool AdsData::CanShowAds(const AdsSetting& setting, double now) {
    const double elapsed = now - adsTimeStamp;
    // The window runs from the last show, not from the first: shows 17 hours apart keep adding to
    // one count. The reset must come before the quota test, or a full count would never clear.
    if (elapsed > COUNTING_WINDOW) adsCount = 0;
    return adsCount < setting.adsQuota && elapsed > setting.adsCooldown;
}

void AdsData::OnShowAds(double now) {
    // Stops at the largest int, where another increment would overflow.
    if (adsCount < MOST) ++adsCount;
    adsTimeStamp = now;
}

int AdsData::GetAdsCooldown(const AdsSetting& setting, double now) const {
    // The division rounds down: 1500 seconds give 25 minutes, 119 give 1, and 59 give 0, which is
    // raised to 1.
    return std::max(GetAdsCooldownSecond(setting, now) / 60, 1);
}

int AdsData::GetAdsCooldownSecond(const AdsSetting& setting, double now) const {
    // The sum is done in double and clamped before the cast, so it always fits an int. A show at
    // 1000 with a cooldown of 1800 leaves 1500 at time 1300.
    return int(std::clamp<double>(adsTimeStamp + setting.adsCooldown - now, 1, MOST));
}

void AdsDataCollection::Load(std::vector<AdsSetting> settings) {
    const auto stored = platform::ReadRecordFile<StoredCollection>(FILE_NAME);
    adsSettings = std::move(settings);
    const auto isAbsurd = [](const AdsData& record) {
        // Written as a negated range so that a NaN time, which fails every comparison, is rejected
        // too.
        return record.adsCount < 0 || !(record.adsTimeStamp >= 0 && record.adsTimeStamp <= LATEST_SHOW);
    };
    if (stored && std::ranges::any_of(stored->adsCollection, isAbsurd)) {
        engine::log::Error("The ad counts in \"{}\" are out of range, and start afresh", FILE_NAME);
        // One bad record discards them all. ResetData builds the new ones from adsSettings, so the
        // settings must be adopted before this point.
        return ResetData();
    }
    if (!stored) return ResetData();
    adsCollection = stored->adsCollection;
}

void AdsDataCollection::ResetData() {
    adsCollection.clear();
    for (const AdsSetting& setting : adsSettings) adsCollection.push_back({setting.adsName});
    SaveAdsData();
}

void AdsDataCollection::SaveAdsData(std::function<void(bool written)> done) const {
    platform::WriteRecordFile(FILE_NAME, StoredCollection{adsCollection}, std::move(done));
}

void AdsDataCollection::UpdateAdsCollection(std::vector<AdsSetting> settings) {
    adsSettings = std::move(settings);
    if (adsCollection.size() >= adsSettings.size()) return;
    std::vector<AdsData> rebuilt;
    for (const AdsSetting& setting : adsSettings) {
        const AdsData* stored = Named(adsCollection, setting.adsName, match);
        rebuilt.push_back(stored ? *stored : AdsData{setting.adsName});
    }
    adsCollection = std::move(rebuilt);
}

AdsSetting AdsDataCollection::GetAdsSettingByName(const std::string& name) const {
    const AdsSetting* setting = Named(adsSettings, name, match);
    return setting ? *setting : AdsSetting{};
}

AdsData& AdsDataCollection::GetAdsDataByName(const std::string& name) {
    AdsData* record = Named(adsCollection, name, match);
    // The assignment belongs to the last branch only, so a found record is left alone. Each miss
    // resets the shared throwaway, so changes made after one miss do not reach the next.
    return record ? *record : throwaway = AdsData{};
}

}  // namespace Pexa
