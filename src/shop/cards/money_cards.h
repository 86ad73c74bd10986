#pragma once

#include "level/collaborators.h"
#include "shop/cards/card_views.h"
#include "shop/cards/shop_place.h"

namespace shop {

inline constexpr int BUNDLES = 3;
inline constexpr int RUBY_PACKS = 6;

/// A bundle of gold, rubies, unlimited energy and boosters.
class ShopPackController : public engine::Component {
public:
    ShopPackController(int number, ShopPlace place);

    void OnClickBuy();

private:
    void OnCreate() override;

    int number;
    ShopPlace place;
    Merchandise bundle;
};

/// A pack of rubies, in the shop or in a level's ruby panel.
class ShopRubyBtnController : public engine::Component {
public:
    ShopRubyBtnController(int number, ShopPlace place);

    void OnClickBuyRuby();
    /// For the "all packs" card that stands among them.
    static void OnClickShowMore(const engine::Object& card);

private:
    void OnCreate() override;

    int number;
    ShopPlace place;
    Merchandise pack;
};

/// Sells the end of the forced ads.
class ShopRemoveAds : public engine::Component {
public:
    void OnBtnBuyClick();
    /// The card has nothing to restore: that is the restore button's work.
    void RestoreNonConsumed() {}

private:
    void OnCreate() override;
};

/// Fills the ruby panel of a level with the shop's ruby cards.
class LevelRubyCards : public engine::Component, public level::RubyPackSeller {
public:
    int RubyPackCount() const override { return RUBY_PACKS; }
    void BuildRubyCard(engine::Object& cell, int pack, bool isMiniShop) override;
};

}  // namespace shop
