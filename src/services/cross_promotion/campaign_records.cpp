/*
 * Tells whether a campaign's creatives are all on the device, and whether its version is missing
 * from a known collection.
 */
#include "services/cross_promotion/campaign_records.h"

#include <algorithm>

namespace services {

bool AdsCampaign::IsCampaignCached() const {
    // A campaign without images counts as cached.
    return std::ranges::all_of(arrImages, &AdsElement::IsAdsAvaiable);
}

bool AdsCampaignCollection::IsCampaignNew(const AdsCampaign& campaign) const {
    // Without a result, every campaign is new.
    return !result || std::ranges::none_of(*result, [&](const AdsCampaign& known) {
        return known.id == campaign.id && known.time == campaign.time;
    });
}

}  // namespace services
