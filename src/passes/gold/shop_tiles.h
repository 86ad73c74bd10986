#pragma once

#include "passes/pass_record.h"
#include "shop/collaborators.h"

namespace shop {
class ShopController;
}

namespace passes {

/// The passes' part in the shop's packages tab. Their tiles show because it is there to answer them; it also puts a
/// pack of rubies at the end of the row.
class PackShopEventPassController : public engine::Component, public shop::GoldPassSeller {
public:
    PackShopEventPassController(shop::ShopController& shop, bool isFullShop);

    void OpenGoldPassFromShop(services::PassFamily pass) override;
    /// A small shop gives the ruby tile's place to the spring pass, and to no other.
    bool ShowsRubyPack() const;

private:
    void OnCreate() override;

    engine::Ref<shop::ShopController> shop;
    bool isFullShop;
};

/// The December or the spring pass's own tile, for a page whose cards stand in fixed places. The tile is the last
/// child of this object; in a full shop the others move over for it.
class PackShopSeasonPassController : public engine::Component {
public:
    /// Only the December pass has a `rubyPack`, whose place it takes in a small shop.
    PackShopSeasonPassController(const PassRecord& record, engine::Ref<engine::Object> rubyPack, bool isFullShop)
        : record(record), rubyPack(rubyPack), isFullShop(isFullShop) {}

private:
    void OnStart() override;

    const PassRecord& record;
    engine::Ref<engine::Object> rubyPack;
    bool isFullShop;
};

using PackShopChristmasNightController = PackShopSeasonPassController;
using PackShopEasterEPController = PackShopSeasonPassController;

/// Moves such a page past the place of the event pass's tile while that is not for sale.
class ScrollForShopRubyController : public engine::Component {
public:
    float posX = -342.8111f;

private:
    void OnStart() override;
};

}  // namespace passes
