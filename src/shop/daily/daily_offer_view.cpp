/*
 * Builds the daily offer's window and the contents of its cards. BuildDailyOfferView lays out
 * three cells, fills the first with the video reward and returns the other two empty, for
 * BuildDailyCard to fill later. Both return references to the parts that the controllers connect
 * and update. FillCard gives the video tab and the cards for sale the same layout.
 */
#include "shop/daily/daily_offer_view.h"

namespace shop {

using namespace engine;
using ui::Tone;

namespace {

constexpr Vec2 CARD{392, 620};
constexpr Vec2 BUTTON_AT{0, -234}, BUTTON_SIZE{320, 100};

Object& AddCell(Object& body, std::string name, int column) {
    return body.AddChild(std::move(name), {ui::RowX(column, 3, 412), 26}, CARD);
}

void FillCard(Object& cell, Caption title, Tone tone, std::string picture, const economy::Reward& goods) {
    TitledCard(cell, std::move(title), tone);
    Showpiece(cell, std::move(picture), {0, 108}, {320, 250});
    GoodsGrid(cell, goods, {0, -102}, 3, {112, 132});
}

}  // namespace

DailyOfferView BuildDailyOfferView(Object& root, const economy::Reward& videoReward) {
    const ui::WindowParts window = ui::Window(root, "product_daily"_tr, {1340, 880}, {.ribbon = Tone::Orange});
    Object& tab = AddCell(window.body, "daily_video", 0);
    FillCard(tab, "shop_free"_tr, Tone::Purple, "shop/video_rubies", videoReward);
    // Both buttons share place and look, so the panel can swap them without a jump; the second one
    // cannot be pressed.
    const auto addWatchButton = [&](const char* name) -> ui::KitButton& {
        return ui::PriceButton(tab, name, "icons/video", "daily_sale_ads"_tr, BUTTON_AT, Tone::Purple, BUTTON_SIZE);
    };
    ui::KitButton& watch = addWatchButton("daily_watch");
    ui::KitButton& watchOff = addWatchButton("daily_watch_off");
    watchOff.SetInteractable(false);
    return {.close = window.close,
            .cards = {AddCell(window.body, "daily_card_0", 1), AddCell(window.body, "daily_card_1", 2)},
            .rewardTab = tab,
            .adsBlur = SoldCover(tab),
            .watchBtn = watch,
            .offWatchBtn = watchOff,
            .timeLeft = ui::Counter(window.body, "icons/clock", {}, {0, -346}, {640, 68})};
}

DailyCardView BuildDailyCard(Object& cell, int number, int position, const Merchandise& offer) {
    // The picture depends on offer and place, since one offer can stand in either: offer 2 is the
    // second card at rank 1 (shop/daily_2_1) and the first at rank 2 (shop/daily_2_0).
    FillCard(cell, Caption::Key(fmt::format("daily_card_{}", number)), position == 0 ? Tone::Teal : Tone::Red,
             fmt::format("shop/daily_{}_{}", number, position), offer.goods);
    if (position == 1) Sticker(cell, "daily_best_value"_tr, {140, 196}, 140);
    // Braced values are evaluated from left to right, so the cover is added after the buy button.
    return {services::BuyButton(cell, "buy_" + cell.name, offer.packId, BUTTON_AT, BUTTON_SIZE), SoldCover(cell)};
}

}  // namespace shop
