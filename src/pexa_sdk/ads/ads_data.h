#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/json.h"

/// Quotas and cooldowns of ad placements. Every `now` is in seconds since 2000, on the clock of the caller's choice.
namespace Pexa {

struct AdsSetting {
    std::string adsName = "default";
    int adsQuota = 1;        ///< shows in one counting window
    int adsCooldown = 1800;  ///< seconds after a show

    void Describe(engine::json::Fields& field) {
        field("adsName", adsName)("adsQuota", adsQuota)("adsCooldown", adsCooldown);
    }
};

/// How often one placement was shown, and when last.
struct AdsData {
    /// The count starts again once this long has passed since the last show.
    static constexpr double COUNTING_WINDOW = 18 * 3600;

    std::string adsName = "default";
    int adsCount = 0;
    double adsTimeStamp = 0;

    bool CanShowAds(const AdsSetting& setting, double now);
    void OnShowAds(double now);
    // Whole minutes and whole seconds; neither is ever below 1.
    int GetAdsCooldown(const AdsSetting& setting, double now) const;
    int GetAdsCooldownSecond(const AdsSetting& setting, double now) const;

    void Describe(engine::json::Fields& field) {
        field("adsName", adsName)("adsCount", adsCount)("adsTimeStamp", adsTimeStamp);
    }
};

/// The placements' rules together with their counts, which are kept in "ads_data.dat".
class AdsDataCollection {
public:
    static constexpr const char* FILE_NAME = "ads_data.dat";

    /// Which of several entries of one name counts.
    enum class Match { First, Last };

    explicit AdsDataCollection(Match match) : match(match) {}

    /// Without a readable file, every one of `settings` starts afresh and the file is written.
    void Load(std::vector<AdsSetting> settings);
    /// `done` hears whether the file was written.
    void SaveAdsData(std::function<void(bool written)> done = {}) const;
    /// Adopts the rules. The records are rebuilt to match them only when they are fewer; names are not compared.
    void UpdateAdsCollection(std::vector<AdsSetting> settings);

    /// The default rule for an unknown name.
    AdsSetting GetAdsSettingByName(const std::string& name) const;
    /// For an unknown name, a fresh "default" record that is never stored.
    AdsData& GetAdsDataByName(const std::string& name);

private:
    void ResetData();

    Match match;
    std::vector<AdsSetting> adsSettings;
    std::vector<AdsData> adsCollection;
    AdsData throwaway;
};

}  // namespace Pexa
