/*
 * Builds the prize wheel's panel in two halves, the wheel with its pointer on the left and a board
 * of buttons on the right, and returns references to the parts that the panel drives. The wheel is
 * filled from the same segments that the prize is drawn from, so the pictures match the result.
 */
#include "economy/lucky_spin/lucky_spin_view.h"

#include "economy/lucky_spin/lucky_spin_item.h"
#include "economy/rewards/reward.h"
#include "services/purchases/cooking_iap_button.h"
#include "ui/kit.h"

namespace economy {

using namespace engine;

namespace {

// The rays, stand, wheel and pointer are all placed from this point, so they move together.
constexpr Vec2 WHEEL_AT{-290, -10};

Object& BuildWheel(Object& body) {
    ui::Rays(body, WHEEL_AT, 1100);
    ui::Picture(body, "economy/wheel_stand", WHEEL_AT + Vec2{0, -400});
    Object& wheel = ui::Picture(body, "economy/wheel", WHEEL_AT).GetObject().Named("wheel");
    for (const LuckySpinItem& segment : WheelSegments()) {
        Object& spoke = wheel.AddChild("segment");
        // The spoke turns about the wheel's centre and carries its icon and caption out along its
        // own upward axis. At 90 degrees the prize therefore sits to the left of the centre.
        spoke.rotation = segment.rotationZ;
        const auto& [id, amount] = segment.prize;
        ui::Icon(spoke, RewardPicture(id), {0, 268}, 124);
        ui::Label(spoke, RewardAmountCaption(id, amount), {0, 176}, {128, 60}, ui::Heading(42));
    }
    return wheel;
}

}  // namespace

LuckySpinView BuildLuckySpinView(Object& root, int boughtMultiple) {
    ui::Dim(root, Color::Hex(0x24121a, 0.8f));
    Object& body = ui::PanelBody(root);
    LuckySpinView view{.wheelObject = BuildWheel(body)};
    // A child of the body, not of the wheel, so it stays at the top while the wheel turns.
    view.pointer = ui::Picture(body, "economy/wheel_pointer", WHEEL_AT + Vec2{0, 400}).GetObject();

    // Everything that can be tapped hangs below this card, the close button included, so switching
    // off its interaction locks them all during a turn.
    view.controls = ui::Card(body, {410, -40}, {520, 720}, ui::Solid(ui::Tone::Wood, 48));
    Object& board = ui::Card(*view.controls, {}, {472, 672}, ui::Outlined(ui::CREAM, 32));
    ui::Ribbon(board, "lucky_spin_title"_tr, {0, 350}, 560, ui::Tone::Purple);
    ui::Label(board, "lucky_spin_hint"_tr, {0, 222}, {420, 100}, ui::Body(34));
    view.freeButton = ui::TextButton(board, "spin_free", "lucky_spin_free"_tr, {0, 105}, ui::Tone::Green, {400, 120});
    // Shares its place with the free button; the panel shows one of the two at a time.
    view.adsButton = ui::PriceButton(board, "spin_video", "icons/video", "lucky_spin_again"_tr, {0, 105},
                                     ui::Tone::Purple, {400, 120});
    view.timeToFreeSpinText = ui::Label(board, "", {0, 2}, {440, 70}, ui::Body(28, ui::SOFT_INK));

    Object& offer = ui::Card(board, {0, -185}, {432, 266}, ui::Outlined(ui::YELLOW));
    ui::Label(offer, "lucky_spin_bought"_tr.With(boughtMultiple), {0, 66}, {400, 110}, ui::Heading(42));
    view.iapButton = services::BuyButton(offer, "spin_buy", services::product::LUCKY_SPIN, {0, -58});
    view.exitButton = ui::CloseButton(*view.controls, {240, 480});
    return view;
}

}  // namespace economy
