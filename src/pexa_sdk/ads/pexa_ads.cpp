/*
 * Keeps one creative for each ad type and makes the two backend calls, which fetch a campaign and
 * report a show or a click. The type's number, the store's array and the table of names share one
 * order, so a type leads straight to its slot. Lookups return copies and check the file each time,
 * so a filled slot can still count as absent.
 */
#include "pexa_sdk/ads/pexa_ads.h"

#include "pexa_sdk/services/backend_call.h"

namespace Pexa {
namespace {

constexpr Endpoint RequestAdsUrl{&DomainHelper::domainAds, "/api/ads"};
constexpr Endpoint ActionAdUrl{&DomainHelper::domainAds, "/api/ads/action", "POST"};

struct SlotNames {
    const char* type;
    const char* key;  ///< in the cache file
};

// The order must follow PexaAdsType. A new type needs its row at the same position, and the array
// sizes depend on the last enumerator. The keys name fields in the cache file, so changing one
// breaks the link to entries already written.
constexpr std::array<SlotNames, 7> SLOTS{{{"Icon", "icon"},
                                          {"Banner", "banner"},
                                          {"Square", "square"},
                                          {"AdFullPortrait", "adFullPortrait"},
                                          {"AdFullLandscape", "adFullLandscape"},
                                          {"VideoAdPortrait", "videoPortrait"},
                                          {"VideoAdLandscape", "videoLandscape"}}};

std::optional<std::size_t> SlotOf(PexaAdsType type) {
    // Types are also read from JSON, so the number may be outside the enum. Icon is 1 and gets
    // index 0, VideoAdLandscape is 7 and gets 6; 0 or 8 gets no slot.
    const bool isKnown = type >= PexaAdsType::Icon && type <= PexaAdsType::VideoAdLandscape;
    return isKnown ? std::optional(std::size_t(type) - 1) : std::nullopt;
}

struct ActionAdsData : ISerializableObject {
    ActionAdsData(std::string campId, AdsActionType act, PexaAdsType type)
        : campId(std::move(campId)), act(act), type(type) {}

    std::string campId;
    AdsActionType act;
    PexaAdsType type;

    void Describe(engine::json::Fields& field) override { field("campId", campId)("act", act)("type", type); }
};

}  // namespace

std::string NameOf(PexaAdsType type) {
    const auto slot = SlotOf(type);
    // An unknown type is given as its number, so 9 becomes "9".
    return slot ? SLOTS[*slot].type : std::to_string(int(type));
}

PexaAdsStore::Found PexaAdsStore::GetAdsData(PexaAdsType type) const {
    const auto slot = SlotOf(type);
    return slot && slots[*slot].IsAdsAvaiable() ? Found(slots[*slot]) : std::nullopt;
}

PexaAdsStore::Found PexaAdsStore::GetInterstitialAd(ScreenOrientation orientation) const {
    return ForOrientation(orientation, PexaAdsType::AdFullPortrait, PexaAdsType::AdFullLandscape);
}

PexaAdsStore::Found PexaAdsStore::GetVideoAd(ScreenOrientation orientation) const {
    return ForOrientation(orientation, PexaAdsType::VideoAdPortrait, PexaAdsType::VideoAdLandscape);
}

PexaAdsStore::Found PexaAdsStore::ForOrientation(ScreenOrientation orientation, PexaAdsType portrait,
                                                 PexaAdsType landscape) const {
    // Portrait and LandscapeLeft have a creative type each; the other two orientations find
    // nothing.
    if (orientation == ScreenOrientation::Portrait) return GetAdsData(portrait);
    return orientation == ScreenOrientation::LandscapeLeft ? GetAdsData(landscape) : std::nullopt;
}

void PexaAdsStore::UpdateAdsData(const Campaign& campaign, const AdsItem& ads) {
    // Replaces the whole slot, so of two items with one type in a campaign the later wins. The
    // file is not checked here, and nothing is written to disk.
    if (const auto slot = SlotOf(ads.type)) slots[*slot] = {campaign.id, ads.type, ads.name, campaign.targetUrl};
}

void PexaAdsStore::Describe(engine::json::Fields& field) {
    for (std::size_t i = 0; i < slots.size(); ++i) field(SLOTS[i].key, slots[i]);
}

void PexaAds::RequestAdsCampaign(std::function<void(const std::optional<Campaign>&)> onComplete) {
    BackendCall(RequestAdsUrl).Read<Campaign>(std::move(onComplete));
}

void PexaAds::ActionAds(AdsActionType act, PexaAdsType type, const std::string& campId, engine::Action onComplete) {
    // The text of the answer is ignored; its arrival is what runs onComplete. The lambda holds its
    // own copy of that action.
    BackendCall(ActionAdUrl).WithBody(ActionAdsData(campId, act, type)).ReadText([onComplete](const std::string&) {
        Notify(onComplete);
    });
}

}  // namespace Pexa
