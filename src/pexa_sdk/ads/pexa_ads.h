#pragma once

#include <array>

#include "engine/entity.h"
#include "pexa_sdk/core/models.h"
#include "platform/creative_folder.h"

/// House ads as the backend describes them and as the device keeps them.
namespace Pexa {

inline constexpr platform::CreativeFolder HOUSE_AD_FOLDER{"pexa_ads"};

enum class PexaAdsType { Icon = 1, Banner, Square, AdFullPortrait, AdFullLandscape, VideoAdPortrait, VideoAdLandscape };
enum class AdsActionType { Show = 1, Click };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

std::string NameOf(PexaAdsType type);

/// One creative of a campaign.
struct AdsItem {
    PexaAdsType type{};
    std::string url, name;

    bool IsAdsAvaiable() const { return HOUSE_AD_FOLDER.Has(name); }
    void Describe(engine::json::Fields& field) { field("type", type)("url", url)("name", name); }
};

struct Campaign {
    std::string id;
    std::vector<AdsItem> ads;
    std::string targetUrl;

    void Describe(engine::json::Fields& field) { field("id", id)("ads", ads)("targetUrl", targetUrl); }
};

/// One creative on the device.
struct PexaAdsData {
    std::string id;  ///< the campaign's
    PexaAdsType type{};
    std::string fileName, urlRedirect;

    bool IsAdsAvaiable() const { return HOUSE_AD_FOLDER.Has(fileName); }
    std::string GetAdsPath() const { return HOUSE_AD_FOLDER.PathOf(fileName); }
    void Describe(engine::json::Fields& field) {
        field("id", id)("type", type)("fileName", fileName)("urlRedirect", urlRedirect);
    }
};

/// One slot for each type of creative. A creative whose file is missing counts as absent.
class PexaAdsStore {
public:
    using Found = std::optional<PexaAdsData>;

    Found GetAdsData(PexaAdsType type) const;
    Found GetIconAd() const { return GetAdsData(PexaAdsType::Icon); }
    Found GetBannerAd() const { return GetAdsData(PexaAdsType::Banner); }
    Found GetSquareAd() const { return GetAdsData(PexaAdsType::Square); }
    Found GetInterstitialAd(ScreenOrientation orientation) const;
    Found GetVideoAd(ScreenOrientation orientation) const;
    /// An item of an unknown type is ignored.
    void UpdateAdsData(const Campaign& campaign, const AdsItem& ads);

    void Describe(engine::json::Fields& field);

private:
    Found ForOrientation(ScreenOrientation orientation, PexaAdsType portrait, PexaAdsType landscape) const;

    std::array<PexaAdsData, int(PexaAdsType::VideoAdLandscape)> slots;
};

/// Both calls stay silent when they fail.
namespace PexaAds {

/// With no campaign for an empty or unreadable answer.
void RequestAdsCampaign(std::function<void(const std::optional<Campaign>&)> onComplete);
void ActionAds(AdsActionType act, PexaAdsType type, const std::string& campId, engine::Action onComplete = {});

}  // namespace PexaAds

}  // namespace Pexa
