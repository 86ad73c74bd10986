/*
 * Builds the zone map's scenery and islands, and poses one island at a time for its place on the
 * carousel. Each island hangs in a page of its own: `PoseIsland` moves, scales and fades the page,
 * which leaves the picture inside free to be scaled separately. The key counter is built empty,
 * and its text is filled in through the returned view.
 */
#include "menu/zones/zone_map_view.h"

#include "core/zones.h"
#include "menu/dialog.h"

namespace menu {

using namespace engine;

namespace {

constexpr float ISLAND_PITCH = 720;
constexpr float SIDE_SCALE = 0.62f;
constexpr float FADED_AWAY = 1.5f;  // in islands from the middle: those further out wrap round to the other side

IslandView AddIsland(Object& carousel, int index) {
    Object& page = carousel.AddChild("page");
    IslandView view{.button = ui::BareButton(page, fmt::format("island_{}", index), {}, {780, 620})};
    Object& root = view.button->GetObject();
    view.picture = ui::Picture(root, fmt::format("menu/zone_{}/island", index), {0, 20}).GetObject();

    const core::Zone& zone = core::ZONES[index];
    const int count = zone.lastRestaurant - zone.firstRestaurant + 1;
    for (int i = 0; i < count; ++i) {
        const float x = ui::RowX(i, count, 540.f / float(count));
        // A parabola: at 200 from the centre the rise is 40000 / 1100, about 36, so that building
        // stands near -52 instead of -88.
        const float rise = x * x / 1100;  // along the island's curving road
        ui::Picture(*view.picture, BuildingOf(zone.firstRestaurant + i), {x, rise - 88}, {140, 124});
    }
    view.lock = ui::Icon(root, "icons/lock", {0, 110}, 170).GetObject();
    ui::Ribbon(root, Caption::Key(fmt::format("zone_name_{}", index)), {0, -290}, 700, ui::Tone::Orange);
    view.textKey = ui::Counter(root, "icons/key", {}, {10, -385}, {320, 72});
    // The counter is shown and hidden through the text's parent, not through the text alone.
    view.keyCount = view.textKey->GetObject().Parent();
    return view;
}

}  // namespace

ZoneMapView BuildZoneMapView() {
    Object& canvas = ui::MakeCanvas("CanvasZones", layer::HUD);
    ui::Backdrop(canvas, "menu/open_sea");
    for (const Vec2 at : {Vec2{-560, 330}, Vec2{640, -400}})
        ui::Animate(ui::Picture(canvas, "menu/boat", at).GetObject(), "Bob");
    ui::Animate(ui::Picture(canvas, "menu/cloud", {560, 360}).GetObject(), "Bob");

    ZoneMapView view;
    view.scroller = ui::PanelBody(canvas).FillParent().AddChild("islands").FillParent().Add<Carousel>(ISLAND_PITCH);
    view.scroller->loop = true;
    // `PoseIsland` places the pages, so the carousel must not arrange them as well.
    view.scroller->arrangesPages = false;
    for (int zone = 0; zone < core::ZONE_COUNT; ++zone)
        view.islands.push_back(AddIsland(view.scroller->GetObject(), zone));

    ui::Label(canvas, "zone_map_title"_tr, {0, 450}, {1000, 110}, ui::Heading(80));
    ui::Label(canvas, "zone_map_hint"_tr, {0, -488}, {1300, 64}, ui::Heading(40));
    view.back = ui::IconButton(canvas, "zones_back", "icons/back", {90, -84}, ui::Tone::Orange, 124);
    view.back->GetObject().Anchored(anchor::TOP_LEFT);
    view.rootZone = canvas.Add<Animator>();
    return view;
}

void PoseIsland(const IslandView& island, float place) {
    Object& page = *island.button->GetObject().Parent();
    // Place 0.7 is one island from the middle: x is 720, the scale 0.62 and the opacity still
    // full. At 0.75 the opacity is half, and from 0.8 on it is zero, so with four islands the jump
    // from one end to the other goes unseen.
    const float fromMiddle = (place - MIDDLE_PLACE) / ISLAND_INTERVAL;
    const float away = std::abs(fromMiddle);
    page.position.x = fromMiddle * ISLAND_PITCH;
    page.Scaled(Lerp(1, SIDE_SCALE, Clamp01(away)));
    page.alpha = Clamp01((FADED_AWAY - away) / (FADED_AWAY - 1));
}

}  // namespace menu
