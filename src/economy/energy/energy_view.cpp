/*
 * Builds the energy display and the panel that refills it, and returns references to the parts
 * that the controllers later change or listen to. The count and the countdown start empty and are
 * filled by the controller. The panel's layout is settled while it is built, from whether a video
 * is on offer.
 */
#include "economy/energy/energy_view.h"

#include "ui/kit.h"

namespace economy {

using namespace engine;

namespace {

/// A heap of bolts with what it is worth, over the button that gets it.
void BuildOffer(Object& body, float x, std::string picture, Caption amount) {
    // The caller gives the same x to the matching button, so each heap lines up with its price:
    // 215 and -215 side by side, or 0 alone.
    Object& card = ui::Card(body, {x, 15}, {380, 290});
    ui::Icon(card, "effects/glow", {0, 30}, 280).tint = ui::YELLOW;
    ui::Animate(ui::Picture(card, std::move(picture), {0, 36}, {260, 190}).GetObject(), "Bob");
    ui::Label(card, std::move(amount), {0, -100}, {340, 70}, ui::Heading(50));
}

}  // namespace

EnergyView BuildEnergyView(Object& slot) {
    ui::KitButton& button = ui::BareButton(slot, "energy", {}, slot.size);
    Object& pill = ui::Card(button.GetObject(), {10, 0}, {290, 68}, ui::Outlined(Color::Hex(0xfffdf6), 34));
    Text& countdown = ui::Label(pill, "", {14, 0}, {170, 68}, ui::Body(39));
    // Keeps the countdown, or the longer text for full energy, on one line.
    countdown.style.wraps = false;
    Image& icon = ui::Icon(pill, "icons/energy", {-122, 0}, 100);
    // The count hangs on the icon and moves with it. The plus button is a child of the slot, not
    // of the large button, so it can be hidden by itself.
    return {
        .energyCount = ui::CountBadge(icon.GetObject(), "", {30, -18}, ui::Tone::Blue, 52),
        .timeCountDown = countdown,
        .energyIcon = icon,
        .energyBtn = button,
        .buyEnergyBtn = ui::IconButton(slot, "buy_energy", "icons/plus", {142, 0}, ui::Tone::Green, 66),
    };
}

EnergyPanelView BuildEnergyPanelView(Object& root, int maxEnergy, int price, bool offersVideo) {
    constexpr float BUTTONS_Y = -215;
    const ui::WindowParts window = ui::Window(root, "energy_title"_tr, {1000, 700}, {.ribbon = ui::Tone::Blue});
    ui::Label(window.body, "energy_hint"_tr, {0, 218}, {860, 90}, ui::Body(36));

    const float refillX = offersVideo ? 215 : 0;
    BuildOffer(window.body, refillX, "economy/energy_pack", "energy_refill"_tr.With(maxEnergy));
    if (offersVideo) BuildOffer(window.body, -215, "icons/energy", "+1");
    // The video button is built even without an offer, because the panel's controller connects to
    // it regardless; it is then hidden.
    EnergyPanelView view{
        .videoRewardBtn = ui::PriceButton(window.body, "energy_video", "icons/video", "economy_free"_tr,
                                          {-215, BUTTONS_Y}, ui::Tone::Purple),
        .refillBtn =
            ui::PriceButton(window.body, "energy_refill", "icons/ruby", std::to_string(price), {refillX, BUTTONS_Y}),
        .close = window.close,
    };
    SetActive(view.videoRewardBtn, offersVideo);
    return view;
}

}  // namespace economy
