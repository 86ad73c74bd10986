/*
 * Lays out the window of one season's sale and fills its pack cards. The window is built first,
 * from the season's code and tones, with the emblem and countdown on a stage at the left and empty
 * cells, or a "sold out" text, at the right. Each cell then goes to the card builder, which adds
 * the goods, the buy button and the hidden cover. Both builders return handles, so a controller
 * can update the result without searching the object tree.
 */
#include "shop/seasonal/seasonal_view.h"

#include "core/item_type.h"

namespace shop {

using namespace engine;

SeasonalView BuildSeasonalView(Object& root, const Season& season, int cards) {
    constexpr float STAGE_X = -424, CARDS_X = 196, MIDDLE = -28;
    constexpr Vec2 CARD{412, 730};
    const ui::WindowParts window = ui::Window(root, Caption::Key(fmt::format("season_{}", season.code)), {1340, 900},
                                              {.ribbon = season.ribbon, .frame = season.frame});
    const Color glow = ui::ShadesOf(season.frame).light;
    Object& stage = ui::Card(window.body, {STAGE_X, MIDDLE}, {376, CARD.y}, {glow.Faded(0.35f), glow, 34, ui::INK, 4});
    ui::Animate(Showpiece(stage, season.Emblem(), {0, 140}, {330, 330}).GetObject(), "Bob");
    ui::Sparkles(stage, {0, 140}, {320, 380});
    ui::Label(stage, "season_pitch"_tr, {0, -140}, {336, 170}, ui::Heading(38));

    Text& countdown = ui::Counter(stage, "icons/clock", {}, {8, -296}, {310, 72});
    // The countdown's text sits inside the pill that holds the clock, so its parent is kept too:
    // switching that off hides icon and text together.
    SeasonalView view{.close = window.close, .countdown = countdown.GetObject().Parent(), .countDownText = countdown};
    for (int i = 0; i < cards; ++i) {
        // A pitch of 424 leaves 12 between cards 412 wide. Two cards are centred at x -16 and 408,
        // just right of the stage, whose edge is at -236.
        view.cells.emplace_back(window.body.AddChild("Card", {CARDS_X + ui::RowX(i, cards, 424), MIDDLE}, CARD));
    }
    if (cards == 0) ui::Label(window.body, "season_sold_out"_tr, {CARDS_X, MIDDLE}, {720, 300}, ui::Body(56));
    return view;
}

namespace {

/// Rubies and unlimited minutes always have their card, 0 when the pack holds none; the items follow.
std::vector<core::ItemsPack> SeasonalCards(const economy::Reward& goods) {
    // A negative amount is shown as 0.
    std::vector<core::ItemsPack> cards{{core::RewardId::Ruby, std::max(goods.ruby, 0)},
                                       {core::RewardId::UnlimitedEnergy, std::max(goods.energyMinutes, 0)}};
    economy::Reward others = goods;
    // Cleared in the copy, as both already stand at the front of the list.
    others.ruby = others.energyMinutes = 0;
    std::ranges::copy(others.Cards(), std::back_inserter(cards));
    return cards;
}

}  // namespace

SeasonalCardView BuildSeasonalCard(Object& cell, const Season& season, int packNum, const std::string& productId,
                                   const economy::Reward& goods) {
    // The name must be set first: it is also the title's caption key, and pack 2's button becomes
    // "buy_season_pack_2".
    cell.Named(fmt::format("season_pack_{}", packNum));
    TitledCard(cell, Caption::Key(cell.name), season.ribbon);
    Showpiece(cell, fmt::format("shop/gifts_{}", packNum), {0, 212}, {300, 160});
    GoodsGrid(cell, SeasonalCards(goods), {0, -54}, 3, {118, 116});
    // Braces are evaluated from left to right, so the cover is added after the button and lies
    // over it.
    return {services::BuyButton(cell, "buy_" + cell.name, productId, {0, -294}, {330, 96}), SoldCover(cell)};
}

}  // namespace shop
