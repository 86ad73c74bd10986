#pragma once

#include <optional>
#include <string>

#include "services/purchases/pack.h"

namespace shop {

/// One of the nine sale packs: three tiers, each with an origin pack and two deeper sales.
struct SalePack {
    static constexpr int TIERS = 3, TOP_TIER = 2;
    enum Kind { ORIGIN, SALE_LEVEL_1, SALE_LEVEL_2 };

    int tier = 0;
    Kind kind = ORIGIN;

    std::string Id() const;
    /// The plain ruby pack that it undercuts.
    int RubyPackNumber() const { return 3 + tier; }
    int PercentOff() const { return 20 * (kind + 1); }
    /// When its current showing began; 0 when it never has.
    float TimeStamp() const;
    /// In seconds since 2000, UTC.
    double EndTime() const;

    bool operator==(const SalePack&) const = default;
};

/// The pack on sale, and the icons that announce it.
struct SaleOffer {
    SalePack pack;
    bool originIcon = false;
    bool saleIcon = false;
};

/// Decides which sale pack a tier's player is offered now, and starts or restarts its showing in the preferences.
/// A tier runs origin, level 1, level 2; a purchase moves on to the next tier, and one in the top tier starts over.
class SaleSchedule {
public:
    explicit SaleSchedule(int tier);

    /// None when the rotation has nothing to offer at the moment.
    std::optional<SaleOffer> Advance();
    /// After this long a pack is shown afresh.
    float GetPackCycleTime() const;

    static void MarkBought(SalePack pack);

private:
    float LifeTime(int ofTier, SalePack::Kind kind) const;
    void Restart(SalePack pack) const;
    bool RefreshAndCheckLive(SalePack pack) const;
    SaleOffer StartOver() const;
    std::optional<SaleOffer> OfferOfNextTier() const;
    SaleOffer OfferOfOwnSales() const;

    int tier;
    float now;
    services::Packs catalogue;
};

}  // namespace shop
