#pragma once

#include "shop/goods.h"
#include "shop/shop_widgets.h"

/// The looks of the shop's cards. Each fills the cell that it is given, and names its button after it:
/// the cell "rubies_2" has the button "buy_rubies_2".
namespace shop {

struct BoosterCardView {
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> itemCount, costText;
    engine::Ref<engine::Object> lockIcon, freeCostText, rubyIcon, tooltipAnchor;
    engine::Ref<engine::Button> buyBtn, infoBtn;
};

BoosterCardView BuildBoosterCard(engine::Object& cell, int itemId, int amount);
BuyRef BuildBundleCard(engine::Object& cell, int number, const Merchandise& bundle);
BuyRef BuildRubyCard(engine::Object& cell, int number, const Merchandise& pack);
BuyRef BuildRemoveAdsCard(engine::Object& cell);
ui::KitButton& BuildVideoCard(engine::Object& cell);
engine::Button& BuildShowMoreCard(engine::Object& cell);

/// A packages tile that advertises another feature. Its button is the caller's, and goes at `TILE_BUTTON_AT`.
void BuildFeatureTile(engine::Object& cell, engine::Caption title, std::string picture, engine::Caption pitch,
                      ui::Tone tone);
inline constexpr engine::Vec2 TILE_BUTTON_AT{0, -258}, TILE_BUTTON_SIZE{320, 100};

}  // namespace shop
