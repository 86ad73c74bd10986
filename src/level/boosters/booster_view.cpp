/*
 * Lays out the treat slots and the booster buttons from the shared ui kit and returns handles to
 * the parts that change. The builders set sizes, places and pictures but hide nothing, so their
 * caller decides which badge, tick, plus or lock is on show. ShowLimitless is then called with the
 * time left to keep a booster's strip and plus in step.
 */
#include "level/boosters/booster_view.h"

#include <fmt/core.h>

#include "core/item_type.h"
#include "level/level_art.h"
#include "ui/kit.h"

namespace level {
namespace {

using namespace engine;

// A corner radius of half the size turns the square card into a circle.
Object& Disc(Object& parent, std::string icon, Vec2 at, float size) {
    Object& disc = ui::Card(parent, at, {size, size}, ui::Solid(ui::Tone::Green, size / 2));
    ui::Icon(disc, std::move(icon), {}, size * 0.66f);
    return disc;
}

}  // namespace

TreatView BuildTreatView(Object& slot, int itemId, bool isButton) {
    constexpr Vec2 SIZE{98, 98}, CORNER{34, -32};
    TreatView view;
    slot.size = SIZE;
    if (isButton) view.button = ui::BareButton(slot, "pudding", {}, SIZE);
    // Everything below hangs on the button if there is one, and otherwise on the slot itself; in
    // that case button and plusSign stay empty.
    Object& root = isButton ? view.button->GetObject() : slot;
    ui::Card(root, {}, SIZE, isButton ? ui::Solid(ui::Tone::Teal, 30) : ui::Outlined(ui::CREAM, SIZE.x / 2));

    // The picture fills up over its own grey copy while the treat is at work.
    ui::Icon(root, art::ItemIcon(itemId), {0, 2}, 82).GetObject().greyed = true;
    view.picture = ui::Icon(root, art::ItemIcon(itemId), {0, 2}, 82);
    view.picture->fill.kind = Fill::Kind::BottomToTop;

    view.itemQuantity = ui::CountBadge(root, {}, CORNER, ui::Tone::Red, 46);
    // The number's parent is kept as well, so that the badge can be switched as a whole and not
    // just its text.
    view.badge = view.itemQuantity->GetObject().Parent();
    if (isButton) view.plusSign = Disc(root, "icons/plus", CORNER, 46);
    return view;
}

// Stands free in the world without a parent, and nothing here ends it; that is left to the caller.
Object& CreateIceCreamProp(Vec2 worldPosition) {
    Object& prop = CreateObject("ice_cream_prop").At(worldPosition);
    prop.layer = layer::HUD;
    ui::Icon(prop, art::ItemIcon(core::ItemType::IceCream), {}, 130);
    ui::Sparkles(prop, {}, {120, 120});
    return prop;
}

// Shared by the builder and ShowLimitless, so that the plus returns to exactly the place where it
// was built.
constexpr Vec2 BOOSTER_CORNER{66, -64}, BOOSTER_UPPER_CORNER{66, 64};

BoosterButtonView BuildBoosterButtonView(Object& cell, int itemId) {
    constexpr Vec2 SIZE{168, 168}, CORNER = BOOSTER_CORNER;
    BoosterButtonView view{.button = ui::BareButton(cell, "booster_" + std::to_string(itemId), {}, SIZE)};
    Object& root = view.button->GetObject();
    // Added before the main card and 24 larger, so a green rim of 12 shows all round. Its radius
    // of 46 is the card's 34 plus that rim, which keeps the corners parallel.
    view.selected = ui::Card(root, {}, SIZE + Vec2{24, 24}, ui::Solid(ui::Tone::Green, 46));
    ui::Card(root, {}, SIZE, ui::Outlined(ui::SAND, 34));
    view.picture = ui::Icon(root, art::ItemIcon(itemId), {}, 130).GetObject();

    view.lockIcon = ui::Icon(root, "icons/lock", {52, -48}, 72).GetObject().Named("booster_lock_" + std::to_string(itemId));
    // Tick, plus and count sit on the same corner, so they are meant to be shown one at a time.
    view.tick = Disc(root, "icons/tick", CORNER, 62);
    view.plusIcon = Disc(root, "icons/plus", CORNER, 62).Named("booster_plus_" + std::to_string(itemId));
    view.itemCount = ui::CountBadge(root, {}, CORNER, ui::Tone::Red, 62);
    view.countBadge = view.itemCount->GetObject().Parent();
    view.recommendTag = ui::Animate(ui::Icon(root, "icons/thumb_up", {-66, 66}, 66).GetObject(), "Wiggle")
                            .Named("booster_tip_" + std::to_string(itemId));
    view.unlockLevelTxt = ui::Label(root, {}, {0, -110}, {190, 44}, ui::Body(30, ui::SOFT_INK));

    Object& limitless = ui::Card(root, {0, -86}, {176, 48}, ui::Solid(ui::Tone::Blue, 24));
    ui::Icon(limitless, "level/infinity", {-58, 0}, 64);
    view.limitlessTimeTxt = ui::Label(limitless, {}, {26, 0}, {108, 44}, ui::Heading(30));
    view.limitlessTimeTxt->style.wraps = false;
    view.limitlessPanel = limitless;
    return view;
}

void ShowLimitless(const BoosterButtonView& view, int secondsLeft) {
    view.limitlessPanel->SetActive(secondsLeft > 0);
    // Minutes are not turned into hours: 125 seconds read 02:05 and 6000 read 100:00. At 0 the
    // text is still set, but its panel is hidden.
    view.limitlessTimeTxt->Set(fmt::format("{:02}:{:02}", secondsLeft / 60, secondsLeft % 60));
    // The strip runs along the bottom, where the plus would sit under it.
    view.plusIcon->At(secondsLeft > 0 ? BOOSTER_UPPER_CORNER : BOOSTER_CORNER);
}

}  // namespace level
