/*
 * Works out which ruby pack a player's tier is offered, using the start times and bought flags in
 * the preferences as its only lasting state. Advance walks from the origin pack to the deeper
 * sales, or to the next tier after a purchase, and RefreshAndCheckLive starts a showing that is
 * new or older than a full cycle. Asking is therefore not free of effects: it can restart
 * showings. The time is read once at construction, so one schedule object is meant for one
 * decision.
 */
#include "shop/offers/sale_schedule.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/preferences.h"
#include "services/purchases/products.h"
#include "shop/timing.h"

namespace shop {

using platform::Prefs;
using enum SalePack::Kind;

namespace {

constexpr SalePack::Kind KINDS[] = {ORIGIN, SALE_LEVEL_1, SALE_LEVEL_2};
/// While it is 1, the deepest sale stands in for the origin pack.
constexpr const char* SHOW_XYZ = "ShowXYZ";
constexpr const char* SETS_SHOW_XYZ = "com.griddlerush.ruby4sale60";

std::string StampKey(SalePack pack) {
    return "time_stamp_" + pack.Id();
}

bool IsAnyBought(int tier) {
    return std::ranges::any_of(KINDS, [tier](auto kind) { return Prefs().GetInt(SalePack{tier, kind}.Id()) != 0; });
}

}  // namespace

std::string SalePack::Id() const {
    // Tier 1 at SALE_LEVEL_1 gives ruby4sale40: pack 3 + 1, and 20 * 2 percent off.
    return services::product::Id(fmt::format("ruby{}sale{}", RubyPackNumber(), PercentOff()));
}

float SalePack::TimeStamp() const {
    return Prefs().GetFloat(StampKey(*this));
}

double SalePack::EndTime() const {
    return double(TimeStamp()) + services::IAPPackHelper::GetPackLifeTime(Id());
}

SaleSchedule::SaleSchedule(int tier) : tier(tier), now(UtcStamp()), catalogue(services::IAPPackHelper::Current()) {}

void SaleSchedule::MarkBought(SalePack pack) {
    Prefs().SetInt(pack.Id(), 1);
    if (pack.tier == SalePack::TOP_TIER) Prefs().SetInt(SHOW_XYZ, 0);
}

float SaleSchedule::LifeTime(int ofTier, SalePack::Kind kind) const {
    return catalogue.GetPackLifeTime(SalePack{ofTier, kind}.Id());
}

float SaleSchedule::GetPackCycleTime() const {
    float seconds = 0;
    // Covers the player's tier and the next, or the top tier alone. For tier 0 with nothing bought
    // that is six lifetimes; after a purchase in tier 0 its two sales drop out and four remain.
    for (int each = tier; each <= std::min(tier + 1, SalePack::TOP_TIER); ++each) {
        seconds += LifeTime(each, ORIGIN);
        if (!IsAnyBought(each)) seconds += LifeTime(each, SALE_LEVEL_1) + LifeTime(each, SALE_LEVEL_2);
    }
    return seconds;
}

void SaleSchedule::Restart(SalePack pack) const {
    Prefs().SetFloat(StampKey(pack), now);
}

bool SaleSchedule::RefreshAndCheckLive(SalePack pack) const {
    // A stamp of 0 means not shown yet. A pack past its lifetime but within the cycle is left
    // alone, which lets the rotation move past it.
    if (pack.TimeStamp() == 0 || now - pack.TimeStamp() > GetPackCycleTime()) Restart(pack);
    return now - pack.TimeStamp() < LifeTime(pack.tier, pack.kind);
}

std::optional<SaleOffer> SaleSchedule::Advance() {
    // Checked first, so that below this point no top-tier pack is bought and the next-tier branch
    // cannot be reached from the top tier.
    if (IsAnyBought(SalePack::TOP_TIER)) return StartOver();
    if (RefreshAndCheckLive({tier, ORIGIN})) {
        if (Prefs().GetInt(SHOW_XYZ) != 1) return SaleOffer{{tier, ORIGIN}, true, false};
        // The deepest sale's time is restarted along with the offer, so its countdown begins in
        // full.
        Restart({tier, SALE_LEVEL_2});
        return SaleOffer{{tier, SALE_LEVEL_2}, true, true};
    }
    return IsAnyBought(tier) ? OfferOfNextTier() : OfferOfOwnSales();
}

SaleOffer SaleSchedule::StartOver() const {
    for (const auto kind : KINDS) {
        Prefs().SetInt(SalePack{SalePack::TOP_TIER, kind}.Id(), 0);
        // The origin pack starts now, while 0 makes the two sales begin only when the rotation
        // reaches them.
        Prefs().SetFloat(StampKey({tier, kind}), kind == ORIGIN ? now : 0);
    }
    return {{tier, ORIGIN}, false, true};
}

std::optional<SaleOffer> SaleSchedule::OfferOfNextTier() const {
    const int next = tier + 1;
    if (RefreshAndCheckLive({next, ORIGIN})) return SaleOffer{{next, ORIGIN}, true, false};
    // The next tier's deeper sales are offered only while nothing in that tier has been bought.
    if (IsAnyBought(next)) return std::nullopt;
    for (const auto kind : {SALE_LEVEL_1, SALE_LEVEL_2}) {
        if (RefreshAndCheckLive({next, kind})) return SaleOffer{{next, kind}, false, true};
    }
    return std::nullopt;
}

SaleOffer SaleSchedule::OfferOfOwnSales() const {
    if (RefreshAndCheckLive({tier, SALE_LEVEL_1})) return {{tier, SALE_LEVEL_1}, false, true};
    const SalePack deepest{tier, SALE_LEVEL_2};
    // The last resort: if the deepest sale has run out as well, it is started anew, so this method
    // always has an offer to return.
    if (!RefreshAndCheckLive(deepest)) Restart(deepest);
    if (deepest.Id() == SETS_SHOW_XYZ) Prefs().SetInt(SHOW_XYZ, 1);
    return {deepest, false, true};
}

}  // namespace shop
