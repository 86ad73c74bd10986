/*
 * Lays out the windows and the card that the offers are sold through, and returns references to
 * the parts their controllers must reach. The builders connect no handlers: the caller wires the
 * buttons, fills the countdown and shows whatever starts hidden. Positions are offsets from the
 * parent's centre, with the picture in the left half of an offer and the goods and price in the
 * right.
 */
#include "shop/offers/offer_view.h"

namespace shop {

using namespace engine;
using ui::Tone;

OfferView BuildOfferView(Object& root, const OfferLook& look, const economy::Reward& goods, const std::string& packId,
                         const std::string& oldPackId) {
    constexpr float LEFT = -320, RIGHT = 290;
    const ui::WindowParts window =
        ui::Window(root, look.title, {1300, 860}, {.ribbon = look.ribbon, .frame = look.frame});
    Object& body = window.body;

    const Color glow = ui::ShadesOf(look.frame).light;
    Object& stage = ui::Card(body, {LEFT, 30}, {540, 560}, {glow.Faded(0.35f), glow, 40, ui::INK, 4});
    Showpiece(stage, look.picture, {0, -10}, {500, 420});
    ui::Sparkles(stage, {}, {460, 460});
    ui::Animate(*Sticker(stage, look.sticker, {-190, 200}, 210).GetObject().Parent(), "Pulse");

    ui::Label(body, look.pitch, {RIGHT, 262}, {600, 100}, ui::Body(38));
    // Up to four cards go in two columns of 240, which is 480 wide; five or more take three
    // narrower columns of 190, 570 wide, to stay within the right half.
    const int columns = goods.Cards().size() > 4 ? 3 : 2;
    GoodsGrid(body, goods, {RIGHT, -20}, columns, {columns == 3 ? 190.f : 240.f, 212});

    const bool hasOldPrice = !oldPackId.empty();
    if (hasOldPrice) services::OldPriceLabel(body, oldPackId, {RIGHT - 210, -320});
    Text& countdown = ui::Counter(body, "icons/clock", {}, {LEFT + 10, -322}, {510, 72});
    // The counter's text sits inside a parent object, and that parent is what gets hidden and
    // returned as countDownImg, so showing it brings back the whole clock.
    Object& clock = *countdown.GetObject().Parent();
    clock.SetActive(false);
    return {.close = window.close,
            .buy = services::BuyButton(body, "offer_buy", packId, {RIGHT + (hasOldPrice ? 100 : 0), -320}, {380, 120}),
            .countDownImg = clock,
            .countDownText = countdown};
}

LeaveOfferView BuildLeaveOfferView(Object& parent) {
    Object& root = parent.AddChild("leave_offer").FillParent();
    // Not closable, so the only ways out are the two buttons, and the caller has to connect both.
    Object& body = ui::Window(root, "offer_leave_title"_tr, {1000, 600}, {.closable = false}).body;
    ui::Figure(body, "chef", "sad", {-310, 40}, 0.62f);
    ui::Label(body, "offer_leave_question"_tr, {130, 50}, {580, 240}, ui::Body(44));
    root.SetActive(false);
    return {.root = root,
            .stay = ui::TextButton(body, "offer_stay", "offer_stay"_tr, {210, -190}, Tone::Green),
            .leave = ui::TextButton(body, "offer_leave", "offer_leave"_tr, {-210, -190}, Tone::Red)};
}

DecemberPackView BuildDecemberPackView(Object& cell, const std::string& packId, int rubies) {
    const Vec2 size = cell.size;
    Text& title = TitledCard(cell, "product_decemberpack"_tr, Tone::Red);
    Image& picture = ui::Picture(cell, "shop/december_pack", {0, 36}, size - Vec2{40, 230});
    // Subtracting half the height measures from the bottom edge: in a cell 500 high the amount
    // sits at -120 and the button at -190, whatever the cell's size keeps them at the same
    // distance from the edge.
    Text& amount = ui::Label(cell, std::to_string(rubies), {0, 130 - size.y / 2}, {size.x - 40, 64}, ui::Heading(50));
    return {.packImageElements = {picture},
            .packTextElements = {title, amount},
            .buyBtn = services::BuyButton(cell, "buy_december_pack", packId, {0, 60 - size.y / 2}, {size.x - 52, 80})};
}

}  // namespace shop
