/*
 * Lays out the consent window, the test ad and the frame of a promoted game's icon under an object
 * that the caller owns the use of. Each function returns handles to the parts that the caller goes
 * on to work with; no button gets its action here.
 */
#include "services/ads/ad_views.h"

#include "ui/kit.h"

namespace services {

using namespace engine;
using ui::Tone;

ConsentView BuildConsentView(Object& root, Caption title, Caption message) {
    Object& body = ui::Window(root, std::move(title), {1200, 780}, {.ribbon = Tone::Blue, .closable = false}).body;
    ui::Figure(body, "chef", "talk", {-390, 70}, 0.8f);
    ui::Label(body, std::move(message), {170, 120}, {700, 300}, ui::Body(40, ui::INK, Align::Left));
    return {
        .agree = ui::TextButton(body, "consent_agree", "consent_agree"_tr, {230, -260}, Tone::Green, {400, 112}),
        .decline = ui::TextButton(body, "consent_decline", "consent_decline"_tr, {-230, -260}, Tone::Red, {400, 112}),
        .privacy = ui::TextButton(body, "consent_privacy", "consent_privacy"_tr, {30, -100}, Tone::Blue, {420, 84})};
}

TestAdView BuildTestAdView(Object& root) {
    root.Add<Box>(BoxStyle{Color::Hex(0x5b3a9e), Color::Hex(0x24123f)});
    root.Add<Blocker>();
    ui::Rays(root, {0, 90}, 1100, WHITE.Faded(0.25f));
    ui::Figure(root, "chef", "cheer", {-400, 70});
    ui::Animate(ui::Picture(root, "ui/logo", {260, 90}, {700, 430}).GetObject(), "Pulse");
    ui::Sparkles(root, {0, 90}, {1300, 560});
    ui::Label(root, "test_ad_title"_tr, {0, 440}, {1100, 90}, ui::Heading(60, ui::YELLOW));

    TestAdView view{
        .close = ui::CloseButton(root, {-90, -90}, "ad_close"),
        .finish = ui::TextButton(root, "ad_finish", "test_ad_finish"_tr, {0, -400}, Tone::Green, {460, 120}),
        .progress = ui::Bar(root, {0, -400}, {800, 60}),
        .hint = ui::Label(root, {}, {0, -280}, {1300, 70}, ui::Heading(44))};
    // The offset {-90, -90} is meant from the top right corner, so the button has to be anchored
    // there.
    view.close->GetObject().Anchored(anchor::TOP_RIGHT);
    // The button shares its place, {0, -400}, with the progress bar, so only one of them should
    // show at a time and the bar goes first.
    SetActive(view.finish, false);
    return view;
}

Object& BuildPromotionFrame(Object& parent) {
    Object& frame = ui::Card(parent, {}, {150, 150}, ui::Solid(Tone::Gold, 24));
    // 124 within the card's 150 leaves a gold rim of 13 on each side.
    Object& picture = frame.AddChild("promotion_icon", {}, {124, 124});
    ui::Label(frame, "promotion_mark"_tr, {44, -62}, {70, 40}, ui::Heading(30));
    return picture;
}

}  // namespace services
