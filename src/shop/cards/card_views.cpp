/*
 * Lays out the shop's cards inside cells that the caller has already sized, and hands back the
 * parts that the caller must fill or connect. Cards that sell a product go through `AddBuyButton`,
 * which ties the button to a product id; the video and show-more cards return plain buttons
 * without one. `SmallCard` carries the layout that the ruby, ads, video and show-more cards share.
 */
#include "shop/cards/card_views.h"

namespace shop {

using namespace engine;
using ui::Tone;

namespace {

/// A small card: a title, a picture, and room for a button.
struct SmallCard {
    // Draws the card at once and keeps just the place and size for a button, which the caller adds
    // afterwards. A cell of 360 by 420 gives the place (0, -152) and the size 280 by 78; a cell
    // 300 wide narrows the button to 248.
    SmallCard(Object& cell, Caption title, std::string picture, Tone tone)
        : buttonAt{0, 58 - cell.size.y / 2}, buttonSize{std::min(cell.size.x - 52, 280.f), 78} {
        TitledCard(cell, std::move(title), tone);
        // A cell 630 high gives 1.5, and one of 420 or less gives 1, so the picture never shrinks
        // below its normal size.
        const float zoom = std::max(cell.size.y / 420, 1.f);  // for a tall cell of the packages tab
        ui::Icon(cell, "effects/glow", {0, 16}, 230 * zoom).tint = ui::YELLOW;
        ui::Picture(cell, std::move(picture), {0, 18}, Vec2{200, 160} * zoom);
    }

    Vec2 buttonAt, buttonSize;
};

// The name comes from the cell, so cells need distinct names for their buttons to be told apart.
BuyRef AddBuyButton(Object& cell, const std::string& productId, Vec2 at, Vec2 size) {
    return services::BuyButton(cell, "buy_" + cell.name, productId, at, size);
}

}  // namespace

BoosterCardView BuildBoosterCard(Object& cell, int itemId, int amount) {
    ui::Card(cell, {}, cell.size, {ui::CREAM, ui::SAND, 30, ui::INK, 5});
    Object& plate = ui::Card(cell, {-112, 0}, {164, 164}, ui::Outlined(Color::Hex(0xbfe9f7), 82));
    ui::Label(cell, Caption::Key(fmt::format("shop_item_{}", itemId)), {88, 68}, {224, 60}, ui::Body(32));
    ui::Label(cell, fmt::format("x{}", amount), {88, 18}, {200, 48}, ui::Heading(36, ui::YELLOW));
    ui::KitButton& buy = ui::PriceButton(cell, "buy_" + cell.name, "icons/ruby", {}, {88, -54}, Tone::Green, {210, 80});
    // The lock, the free label and the ruby icon are all created here, whatever the booster's
    // state, and the count and cost start without text. The caller has to set these through the
    // view to show one consistent state.
    return {
        .itemIcon = ui::Icon(plate, economy::RewardPicture(itemId), {}, 128),
        .itemCount = ui::CountBadge(plate, {}, {56, -60}, Tone::Blue, 60),
        .costText = buy.label,
        .lockIcon = ui::Icon(plate, "icons/lock", {}, 80).GetObject(),
        .freeCostText = ui::Label(buy.face->GetObject(), "shop_free"_tr, {}, {186, 62}, ui::Heading(38)).GetObject(),
        .rubyIcon = buy.icon->GetObject(),
        .tooltipAnchor = cell.AddChild("Tooltip", {0, 100}),
        .buyBtn = buy,
        .infoBtn = ui::IconButton(cell, "info_" + cell.name, "icons/info", {-170, 70}, Tone::Blue, 60)};
}

BuyRef BuildBundleCard(Object& cell, int number, const Merchandise& bundle) {
    constexpr Tone TONES[] = {Tone::Teal, Tone::Blue, Tone::Purple};
    // Numbers start at 1 and the tones repeat after three: bundle 4 gives 3 % 3 = 0, which is teal
    // again.
    TitledCard(cell, Caption::Key(fmt::format("shop_bundle_{}", number)), TONES[(number - 1) % std::size(TONES)]);
    Showpiece(cell, fmt::format("shop/bundle_{}", number), {0, 158}, {300, 214});
    GoodsGrid(cell, bundle.goods, {0, -78}, 3, {110, 114});
    return AddBuyButton(cell, bundle.packId, TILE_BUTTON_AT, TILE_BUTTON_SIZE);
}

BuyRef BuildRubyCard(Object& cell, int number, const Merchandise& pack) {
    constexpr int SHARED_PILES = 5;
    // Pack 5 still has a pile of its own, "icons/rubies_5"; from pack 6 on all share the cart.
    const std::string pile = number <= SHARED_PILES ? fmt::format("icons/rubies_{}", number) : "shop/ruby_cart";
    const SmallCard card(cell, std::to_string(pack.goods.ruby), pile, Tone::Pink);
    return AddBuyButton(cell, pack.packId, card.buttonAt, card.buttonSize);
}

BuyRef BuildRemoveAdsCard(Object& cell) {
    const SmallCard card(cell, "shop_remove_ads"_tr, "icons/no_ads", Tone::Blue);
    return AddBuyButton(cell, services::product::REMOVE_ADS, card.buttonAt, card.buttonSize);
}

ui::KitButton& BuildVideoCard(Object& cell) {
    const SmallCard card(cell, "shop_free_rubies"_tr, "shop/video_rubies", Tone::Purple);
    // This name is fixed and does not follow the cell, as is that of the show-more button.
    return ui::PriceButton(cell, "watch_free_rubies", "icons/video", "shop_watch_video"_tr, card.buttonAt, Tone::Purple,
                           card.buttonSize);
}

Button& BuildShowMoreCard(Object& cell) {
    const SmallCard card(cell, "shop_all_packs"_tr, "shop/ruby_cart", Tone::Orange);
    return ui::TextButton(cell, "shop_show_more", "shop_show_more"_tr, card.buttonAt, Tone::Blue, card.buttonSize);
}

// Leaves the bottom of the tile free for the button that the caller places at `TILE_BUTTON_AT`.
void BuildFeatureTile(Object& cell, Caption title, std::string picture, Caption pitch, Tone tone) {
    TitledCard(cell, std::move(title), tone);
    Showpiece(cell, std::move(picture), {0, 110}, {300, 280});
    ui::Label(cell, std::move(pitch), {0, -118}, {340, 160}, ui::Body(36));
}

}  // namespace shop
