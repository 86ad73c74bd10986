/*
 * Lays out the gift code, subscription and level-up windows and returns references to the parts
 * that their controllers use. The builders connect no handlers and hold no state: texts that
 * depend on the outcome start empty, and the gift code's two overlay sheets start hidden until the
 * controller shows them.
 */
#include "economy/notices/notice_views.h"

#include "ui/kit.h"

namespace economy {

using namespace engine;

namespace {

/// A hidden sheet that covers the window's paper and takes its taps.
Object& AddLayer(Object& body, std::string name) {
    // A body of 960 by 720 gets a sheet of 880 by 584. Moved down by 28, it leaves 40 free at the
    // sides and the bottom and 96 at the top.
    Object& layer = ui::Card(body, {0, -28}, body.size - Vec2{80, 136}, ui::Flat(ui::CREAM, 30)).Named(std::move(name));
    layer.Add<Blocker>();
    layer.SetActive(false);
    return layer;
}

}  // namespace

GiftCodeView BuildGiftCodeView(Object& root) {
    const ui::WindowParts window = ui::Window(root, "gift_code_title"_tr, {960, 720}, {.ribbon = ui::Tone::Teal});
    ui::Animate(ui::Icon(window.body, "icons/gift", {0, 170}, 170).GetObject(), "Wiggle");
    ui::Label(window.body, "gift_code_hint"_tr, {0, 36}, {820, 90}, ui::Body(38));

    // The remaining references stay unset here, because their objects belong to the layers created
    // below.
    GiftCodeView view{
        .giftCodeIf = ui::TextField(window.body, "gift_code_field", "gift_code_placeholder"_tr, {0, -74}, {700, 104}),
        .claimBtn = ui::TextButton(window.body, "gift_code_redeem", "gift_code_redeem"_tr, {0, -228}),
        .closeBtn = window.close,
    };
    // Both layers are added after the field and the redeem button, which they are meant to cover.
    view.processingLayer = AddLayer(window.body, "gift_code_processing");
    ui::Animate(ui::Icon(*view.processingLayer, "icons/refresh", {0, 60}, 150).GetObject(), "ObjectRotate");
    ui::Label(*view.processingLayer, "gift_code_checking"_tr, {0, -90}, {800, 90}, ui::Body(44));

    view.failLayer = AddLayer(window.body, "gift_code_failure");
    ui::Icon(*view.failLayer, "icons/alert", {0, 190}, 130);
    // Empty until a failure, when the controller writes the reason here before it shows the layer.
    view.logTxt = ui::Label(*view.failLayer, "", {0, -5}, {800, 230}, ui::Body(42));
    view.dismissBtn = ui::TextButton(*view.failLayer, "gift_code_dismiss", "economy_ok"_tr, {0, -200}, ui::Tone::Blue);
    return view;
}

SubscriptionView BuildSubscriptionView(Object& root) {
    const ui::WindowParts window = ui::Window(root, "subscription_title"_tr, {1060, 760}, {.ribbon = ui::Tone::Gold});
    ui::Animate(ui::Icon(window.body, "icons/crown", {0, 200}, 160).GetObject(), "Bob");
    ui::Label(window.body, "subscription_text"_tr, {0, 30}, {900, 180}, ui::Body(36));
    // At 780 wide and centred on 50, the text begins at -340, just to the right of the checkbox at
    // -400.
    ui::Label(window.body, "subscription_confirm"_tr, {50, -115}, {780, 80}, ui::Body(34, ui::SOFT_INK, Align::Left));
    return {
        .confirm = ui::Checkbox(window.body, "subscription_confirm", {-400, -115}),
        .openLinkBtn = ui::TextButton(window.body, "subscription_terms", "subscription_terms"_tr, {210, -255}),
        .policyBtn = ui::TextButton(window.body, "subscription_privacy", "subscription_privacy"_tr, {-210, -255},
                                    ui::Tone::Blue),
        .close = window.close,
    };
}

LevelUpView BuildLevelUpView(Object& root, int level, int rubies) {
    // There is no close button, which leaves the claim button as this window's way out.
    const ui::WindowParts window =
        ui::Window(root, "level_up_title"_tr, {820, 760}, {.ribbon = ui::Tone::Gold, .closable = false});
    // Rays, star and number share nearly the same centre, so the level reads as written on the
    // star.
    ui::Rays(window.body, {0, 120}, 400);
    ui::Icon(window.body, "icons/star", {0, 125}, 290);
    ui::Label(window.body, std::to_string(level), {0, 108}, {150, 120}, ui::Heading(90));
    ui::Confetti(window.body, {0, 200});
    // Filled by position, so the order must follow the fields of LevelUpView: the counter's text,
    // then the button. The controller also uses that text's place as the starting point for the
    // flying rubies.
    return {ui::Counter(window.body, "icons/ruby", std::to_string(rubies), {10, -110}, {240, 80}),
            ui::TextButton(window.body, "level_up_claim", "common_claim"_tr, {0, -255})};
}

}  // namespace economy
