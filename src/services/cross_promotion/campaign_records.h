/*
 * Describes the campaigns, their creatives and the status reports as JSON records, and ties each
 * creative to its file in the promotions folder. Availability is asked of that folder each time
 * and not stored in the record, so it follows the files as they come and go.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json.h"
#include "platform/creative_folder.h"

/// What the campaign server sends and receives.
namespace services {

inline constexpr platform::CreativeFolder PROMOTION_FOLDER{"promotions"};

/// The codes of `AdsElement::type`.
namespace creative_type {
// Kept as text because `AdsElement::type` is text and is compared with them directly.
inline constexpr const char* ICON = "1";
inline constexpr const char* PORTRAIT_IMAGE = "4";
inline constexpr const char* LANDSCAPE_IMAGE = "5";
inline constexpr const char* PORTRAIT_VIDEO = "6";
inline constexpr const char* LANDSCAPE_VIDEO = "7";
}  // namespace creative_type

/// One creative.
struct AdsElement {
    // `name` doubles as the file's name in the promotions folder, so two creatives with the same
    // name share one file.
    std::string type, url, name, targetUrl, id;

    std::string GetAdsPath() const { return PROMOTION_FOLDER.PathOf(name); }
    bool IsAdsAvaiable() const { return PROMOTION_FOLDER.Has(name); }
    void Describe(engine::json::Fields& field) {
        field("type", type)("url", url)("name", name)("targetUrl", targetUrl)("id", id);
    }
};

/// `id` and `time` together name one version of a campaign.
struct AdsCampaign {
    std::string id, pknId, targetUrl;
    std::vector<AdsElement> arrImages;
    std::int64_t time = 0;

    bool IsCampaignCached() const;
    void Describe(engine::json::Fields& field) {
        field("id", id)("pknId", pknId)("targetUrl", targetUrl)("arrImages", arrImages)("time", time);
    }
};

struct AdsCampaignCollection {
    int code = 0;
    // Empty when no list was given, which differs from a list without campaigns.
    std::optional<std::vector<AdsCampaign>> result;

    bool IsCampaignNew(const AdsCampaign& campaign) const;
    void Describe(engine::json::Fields& field) { field("code", code)("result", result); }
};

// One report about one campaign. Its `type` is a number, while a creative's is text.
struct AdsCampaignStatus {
    enum class Act { Shown = 1, ReturnedAfterTap = 2 };

    std::string appId, deviceId, campId;
    int os = 0;
    Act act = Act::Shown;
    int type = 0;

    void Describe(engine::json::Fields& field) {
        field("appId", appId)("deviceId", deviceId)("campId", campId)("os", os)("act", act)("type", type);
    }
};

}  // namespace services
