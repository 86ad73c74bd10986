/*
 * Builds the pieces of a shop card out of the interface kit's simpler widgets. Each function adds
 * children to the object it is given, from back to front, because later children cover earlier
 * ones. Sizes follow from the card or cell passed in, so that object must have its size
 * beforehand.
 */
#include "shop/shop_widgets.h"

#include "core/item_type.h"

namespace shop {

using namespace engine;

Image& Showpiece(Object& parent, std::string picture, Vec2 at, Vec2 size) {
    // Added before the picture so that they stay behind it. They follow the shorter side: 300 x
    // 160 gives rays of 200.
    ui::Rays(parent, at, std::min(size.x, size.y) * 1.25f, ui::ShadesOf(ui::Tone::Gold).light);
    return ui::Picture(parent, std::move(picture), at, size);
}

Text& Sticker(Object& parent, Caption text, Vec2 at, float size) {
    Object& burst = ui::Icon(parent, "shop/sticker", at, size).GetObject();
    burst.rotation = 12;
    // A child of the burst, so it slants along with it.
    Text& label = ui::Label(burst, std::move(text), {}, Vec2{0.72f, 0.66f} * size, ui::Heading(size * 0.25f));
    label.style.minScale = 0.35f;
    return label;
}

void GoodsGrid(Object& parent, const economy::Reward& goods, Vec2 at, int columns, Vec2 cell) {
    GoodsGrid(parent, goods.Cards(), at, columns, cell);
}

void GoodsGrid(Object& parent, const std::vector<core::ItemsPack>& cards, Vec2 at, int columns, Vec2 cell) {
    constexpr Vec2 GAP{8, 8};
    for (int i = 0; i < int(cards.size()); ++i) {
        const auto [id, amount] = cards[i];
        // Currencies show the bare number; other goods get a caption that suits their kind.
        const bool isCurrency = id == core::RewardId::Gold || id == core::RewardId::Ruby;
        ui::ItemCard(parent, economy::RewardPicture(id),
                     isCurrency ? Caption(std::to_string(amount)) : economy::RewardAmountCaption(id, amount),
                     at + ui::GridPlace(i, int(cards.size()), columns, cell + GAP), cell,
                     ui::Outlined(ui::SAND, cell.x * 0.16f));
    }
}

Text& TitledCard(Object& cell, Caption title, ui::Tone tone) {
    constexpr float HEAD = 66, RIM = 12;
    const Vec2 size = cell.size;
    ui::Card(cell, {}, size, ui::Solid(tone, 34));
    // The paper leaves a rim of 12 at the sides and bottom and a head of 66 on top. In a cell 730
    // high it is 652 high and sits 27 below the centre.
    ui::Card(cell, {0, (RIM - HEAD) / 2}, size - Vec2{2 * RIM, HEAD + RIM}, ui::Outlined(ui::CREAM, 24));
    Text& label =
        ui::Label(cell, std::move(title), {0, (size.y - HEAD) / 2 - 2}, {size.x - 36, HEAD - 6}, ui::Heading(40));
    // The title stays on one line and may shrink to 0.4 of its size to fit.
    label.style.wraps = false;
    label.style.minScale = 0.4f;
    return label;
}

Object& SoldCover(Object& card) {
    Object& cover = ui::Card(card, {}, card.size, ui::Flat(ui::INK.Faded(0.55f), 34)).Named("blur");
    // Without this, taps would reach the buy button under the cover.
    cover.Add<Blocker>();
    // A radius of half the side turns the square into a disc.
    ui::Icon(ui::Card(cover, {}, {170, 170}, ui::Solid(ui::Tone::Green, 85)), "icons/tick", {}, 120);
    cover.SetActive(false);
    return cover;
}

}  // namespace shop
