/*
 * Builds the barbecue window and the card that goes into it. The window is an empty frame with a
 * clock and a `layout` object, while a card brings its own picture, goods, prices and purchase
 * button, so it can be replaced without rebuilding the frame.
 */
#include "passes/barbecue/barbecue_view.h"

#include "economy/rewards/reward.h"

namespace passes {

using namespace engine;

BarbecuePanelView BuildBarbecuePanelView(Object& root) {
    const ui::WindowParts window = ui::Window(root, "barbecue_title"_tr, {1240, 820});
    ui::Picture(window.body, "passes/barbecue/garden", {-270, 40});
    return {.close = window.close,
            .countDownText = ui::Counter(window.body, "icons/clock", {}, {-256, -292}, {360, 68}),
            .layout = window.body.AddChild("Layout")};
}

services::CookingIAPButton& BuildBarbecueCard(Object& root, const barbecue::Card& card,
                                              const std::vector<core::ItemsPack>& items) {
    constexpr float GOODS_X = 300;
    ui::Animate(ui::Icon(root, fmt::format("passes/barbecue/pack_{}", card.id), {-270, -10}, 400).GetObject(), "Bob");
    ui::Label(root, Caption::Key(fmt::format("barbecue_pack_{}", card.id)), {GOODS_X, 262}, {500, 70},
              ui::Heading(48, ui::YELLOW));

    const int count = int(items.size());
    // Up to four goods take two columns; beyond that the columns grow so that two rows are enough.
    // Five goods get three columns of 160, and seven get four of 120. Only the width shrinks, as
    // the row height stays at 196.
    const int columns = count <= 4 ? 2 : (count + 1) / 2;
    const Vec2 pitch{480.f / float(columns), 196};
    for (int i = 0; i < count; ++i) {
        ui::ItemCard(root, economy::RewardPicture(items[i].itemId), fmt::format("x{}", items[i].itemQuantity),
                     Vec2{GOODS_X, 24} + ui::GridPlace(i, count, columns, pitch), pitch - Vec2{14, 12});
    }
    services::OldPriceLabel(root, services::product::OldPriceOf(card.PackId()), {GOODS_X, -206});
    return services::BuyButton(root, "barbecue_buy", card.PackId(), {GOODS_X, -296});
}

}  // namespace passes
