/*
 * Builds the bare home screen and returns references to the parts that other code fills or listens
 * to. BuildHomeView makes the canvases first, since the top bar, the corner button, the side menu
 * and the developer row all hang on the HUD canvas. AddDeveloperButton later appends to that row,
 * using the view as its only state.
 */
#include "menu/home/home_view.h"

#include "core/effects/hud_parts.h"
#include "core/effects/ui_effects.h"
#include "core/home_screen.h"
#include "ui/kit.h"

namespace menu {

using namespace engine;

namespace {

// The blocker sits just under the overlay canvas, so what is on the overlay stays above it, while
// the flights are drawn over both.
constexpr int BLOCKER_LAYER = layer::OVERLAY - 10;
constexpr int FLIGHT_LAYER = layer::OVERLAY + 100;
constexpr Vec2 COUNTER_SIZE{300, 68};

Object& AddAdjustedCanvas(std::string name, int layer) {
    Object& canvas = ui::MakeCanvas(std::move(name), layer);
    canvas.Add<core::CanvasDynamicAdjust>();
    return canvas;
}

/// The whole counter is a button to the shop.
CounterView AddBalance(Object& topBar, const char* name, const char* icon, float x, Ref<Button>& button) {
    // The press area is larger than the counter itself: 320 by 84 around 300 by 68.
    button = ui::BareButton(topBar, name, {x, 0}, COUNTER_SIZE + Vec2{20, 16});
    Text& text = ui::Counter(button->GetObject(), icon, {}, {}, COUNTER_SIZE);
    // Narrowing the text leaves room for the plus card on the right.
    text.GetObject().At(4, 0).size.x -= 40;
    ui::Icon(ui::Card(button->GetObject(), {122, 0}, {60, 60}, ui::Solid(ui::Tone::Green, 30)), "icons/plus", {}, 40);
    // The second part is the first child of the text's parent, so this depends on the order in
    // which ui::Counter adds its children.
    return {text, text.GetObject().Parent()->Child(0)};
}

// Needs view.hud to be set already. The energy slot is left empty here.
void AddTopBar(HomeView& view) {
    Object& topBar = view.hud->AddChild("top_bar", {0, -52}).Anchored(anchor::TOP);
    topBar.Add<core::TopBarController>();
    view.gold = AddBalance(topBar, "gold_counter", "icons/coin", -540, view.goldBtn);
    view.ruby = AddBalance(topBar, "ruby_counter", "icons/ruby", -180, view.rubyBtn);
    view.energySlot = topBar.AddChild("energy_slot", {200, 0});
}

}  // namespace

HomeView BuildHomeView() {
    HomeView view;
    view.zoneCanvas = ui::MakeCanvas("CanvasZone", layer::WORLD);
    view.hud = AddAdjustedCanvas("CanvasHud", layer::HUD);
    view.cameraCanvas = AddAdjustedCanvas("CanvasCamera", layer::PANELS);
    view.overlayCanvas = AddAdjustedCanvas("CanvasOverlay", layer::OVERLAY);
    view.flights = ui::MakeCanvas("CanvasFlights", FLIGHT_LAYER);
    view.goBlockEvent = ui::MakeCanvas("goBlockEvent", BLOCKER_LAYER);
    view.goBlockEvent->Add<Blocker>();
    // Starts switched off, or it would cover the canvases below it from the first frame.
    view.goBlockEvent->SetActive(false);

    AddTopBar(view);
    Object& corner = view.hud->AddChild("zone_corner", {-95, 82}).Anchored(anchor::BOTTOM_RIGHT);
    // The second position is where the corner goes when the HUD hides: the same x, but below the
    // bottom edge.
    corner.Add<core::AnimHideUI>(Vec2{-95, -220});
    view.zoneBtn = ui::FeatureButton(corner, "zones", "icons/map", "menu_zones"_tr, ui::Tone::Blue).button;
    view.sideMenu = view.hud->AddChild("side_menu", {-95, -58}).Anchored(anchor::TOP_RIGHT);
    view.sideMenu->Add<core::AnimHideUI>(Vec2{-95, 200});
    view.developerRow = view.hud->AddChild("developer_row", {-400, -140}).Anchored(anchor::TOP);
    return view;
}

Button& AddDeveloperButton(const HomeView& view, const std::string& name, const std::string& caption) {
    // The number of buttons already there gives the place: the third starts at x 400. A pitch of
    // 200 with a width of 190 leaves a gap of 10.
    const float x = 200.f * float(view.developerRow->Children().size());
    return ui::TextButton(*view.developerRow, name, caption, {x, 0}, ui::Tone::Grey, {190, 70});
}

}  // namespace menu
