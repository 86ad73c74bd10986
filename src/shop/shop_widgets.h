#pragma once

#include "economy/rewards/reward.h"
#include "services/purchases/cooking_iap_button.h"

/// The pieces that the shop's cards and the offer panels have in common.
namespace shop {

using BuyRef = engine::Ref<services::CookingIAPButton>;

/// A product's picture in front of turning rays.
engine::Image& Showpiece(engine::Object& parent, std::string picture, engine::Vec2 at, engine::Vec2 size);
/// A slanted starburst with a few words on it.
engine::Text& Sticker(engine::Object& parent, engine::Caption text, engine::Vec2 at, float size);
/// One small card for each good, in a centred grid.
void GoodsGrid(engine::Object& parent, const economy::Reward& goods, engine::Vec2 at, int columns, engine::Vec2 cell);
/// The same for cards that are chosen by the caller, shown as they are.
void GoodsGrid(engine::Object& parent, const std::vector<core::ItemsPack>& cards, engine::Vec2 at, int columns,
               engine::Vec2 cell);

/// A card that fills `cell`: a coloured frame with a title over cream paper. Returns the title.
engine::Text& TitledCard(engine::Object& cell, engine::Caption title, ui::Tone tone);
/// Covers a card that is used up, and swallows its taps. Hidden at first.
engine::Object& SoldCover(engine::Object& card);

}  // namespace shop
