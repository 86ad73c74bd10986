/*
 * Builds the scenery and plots of a zone's strip and keeps the parts that follow the scrolling in
 * place. BuildStripView lays the sky on the root, the ground, plots and airfield in the scroll
 * view's content, and the key banner last. Train and islands differ in how plots are spaced and
 * what stands around them. The returned StripView holds what the caller animates or moves later,
 * through CarPosition, PlaceFarView and KeepKeyBannerWithin.
 */
#include "menu/strip/strip_view.h"

#include "core/zones.h"
#include "menu/dialog.h"
#include "ui/pointing.h"

namespace menu {

using namespace engine;

namespace {

constexpr float TILE = 600;
constexpr float GROUND_Y = -300;
constexpr float RAIL_Y = -232;
constexpr float CAR_PITCH = 586;
constexpr float FIRST_CAR_X = 1640;
constexpr float PLOT_PITCH = 720;
constexpr float FIRST_PLOT_X = 1500;
constexpr Vec2 BUILDING_SIZE{520, 460};
/// What is left beyond the airfield, so that the HUD's buttons never cover it.
constexpr float END_MARGIN = 900;
constexpr float PARALLAX_TRAVEL = 520;
constexpr Vec2 KEY_BANNER_SIZE{300, 76};
// The 64-wide arrow covers 173 to 237 from the middle, clear of the 300-wide banner and within the
// reach below.
constexpr float KEY_ARROW_X = 205;
/// From the middle of the key banner to beyond its arrow.
constexpr float KEY_BANNER_REACH = 245;

std::string ZonePicture(int zone, const char* name) {
    return fmt::format("menu/zone_{}/{}", zone, name);
}

// Anchored to the left, so x counts from the start of the strip and stays valid whatever the
// content length is.
Object& Place(Object& content, std::string name, Vec2 at, Vec2 size = {}) {
    return content.AddChild(std::move(name), at, size).Anchored(anchor::LEFT);
}

void AddSky(StripView& view, Object& root, int zone) {
    ui::Backdrop(root, ZonePicture(zone, "sky"));
    // A child of the root and not of the scrolling content, so that it moves only as far as
    // PlaceFarView lets it.
    view.farView = root.AddChild("far_view");
    for (const Vec2 at : {Vec2{-1050, 330}, Vec2{-380, 380}, Vec2{240, 300}, Vec2{930, 360}})
        ui::Animate(ui::Picture(*view.farView, "menu/cloud", at).GetObject(), "Bob");
    ui::Picture(*view.farView, ZonePicture(zone, "far"), {0, zone == core::TRAIN_ZONE ? 40.f : 149.f});
}

// Lays tiles side by side from the left edge `from`; the half tile in the loop turns edges into
// middles. From 750, the first two stand at 1050 and 1650. An island also gets a shore beyond each
// end, the right one mirrored.
void AddGround(Object& content, int zone, float from, int tiles) {
    const auto add = [&](const char* picture, float x) -> Object& {
        Object& piece = Place(content, "ground", {x, GROUND_Y});
        piece.Add<Image>(ZonePicture(zone, picture));
        return piece;
    };
    if (zone != core::TRAIN_ZONE) {
        add("shore", from - 205);
        add("shore", from + TILE * tiles + 205).scale.x = -1;
    }
    for (int i = 0; i < tiles; ++i) add("ground", from + TILE * (i + 0.5f));
}

void AddGreenery(Object& content, int zone, float x, bool isTree) {
    Place(content, "greenery", {x, isTree ? 10.f : -50.f}).Add<Image>(ZonePicture(zone, isTree ? "tree" : "ornament"));
}

Text& AddNamePlate(Object& parent, Caption name, Vec2 at) {
    Object& plate = ui::Card(parent, at, {420, 66}, ui::Solid(ui::Tone::Wood, 22));
    Text& label = ui::Label(plate, std::move(name), {}, {390, 62}, ui::Heading(36));
    label.style.wraps = false;
    return label;
}

PlotView AddPlot(Object& content, int restaurant, Vec2 at, bool isCar) {
    PlotView plot{.restaurant = restaurant, .root = Place(content, "plot", at)};
    plot.button = ui::BareButton(*plot.root, fmt::format("restaurant_{}", restaurant), {}, BUILDING_SIZE);
    plot.building = ui::Picture(plot.button->GetObject(), BuildingOf(restaurant), {}, BUILDING_SIZE);
    if (isCar) plot.car = ui::Figure(*plot.root, "menu/train_car", "idle", {0, RAIL_Y - at.y});
    plot.lock = ui::Icon(plot.button->GetObject(), "icons/lock", {0, -30}, 150).GetObject();
    AddNamePlate(*plot.root, NameOf(restaurant), {0, -300 - at.y});
    return plot;
}

void AddAirfield(StripView& view, Object& content, float x, float groundY) {
    view.switchZone = ui::BareButton(content, "switch_zone", {x, groundY + 200}, {560, 460});
    Object& field = view.switchZone->GetObject().Anchored(anchor::LEFT);
    ui::Picture(field, "menu/airfield");
    view.plane = ui::Figure(field, "menu/plane", "idle", {70, -226}).GetObject();
    // The field lies at groundY + 200, so the plate ends up at -300, level with the name plates of
    // the plots.
    AddNamePlate(field, "menu_next_zone"_tr, {0, -500 - groundY});
}

void AddKeyBanner(StripView& view, Object& content) {
    view.keyBanner = content.AddChild("key_banner", {0, 276});
    // The bobbing plays on this inner object, because KeepKeyBannerWithin keeps writing the
    // position of the outer one.
    Object& sign = view.keyBanner->AddChild("sign");
    view.keyCount = ui::Counter(sign, "icons/key", {}, {10, 0}, KEY_BANNER_SIZE);
    view.keyArrow = ui::Icon(sign, "icons/arrow_right", {}, 64).GetObject();
    ui::Animate(sign, "Bob");
    view.keyBanner->SetActive(false);
}

void BuildRailway(StripView& view, Object& content, int joinedCars) {
    const core::Zone& zone = core::ZONES[core::TRAIN_ZONE];
    // CarPosition counts from 0, hence the - 1. The gaps of cars not yet joined are included, and
    // the airfield stays here when a car joins later.
    const float airfieldX = CarPosition(zone.lastRestaurant - 1, joinedCars).x + 700;
    const float length = airfieldX + END_MARGIN;
    // The ground starts one tile before the strip. Of the three extra tiles one makes up for that,
    // one for the rounding, and one runs on past the end: a length of 5000 gives 11 tiles, from
    // -600 to 6000.
    const int tiles = int(length / TILE) + 3;
    view.resBackground->SetContentLength(length);

    AddGround(content, core::TRAIN_ZONE, -TILE, tiles);
    for (int i = 0; 250.f + i * 440 < airfieldX - 400; ++i)
        AddGreenery(content, core::TRAIN_ZONE, 250.f + i * 440, i % 2 == 0);
    AddAirfield(view, content, airfieldX, -186);
    ui::Figure(content, "menu/locomotive", "idle", {FIRST_CAR_X - 548, RAIL_Y}).GetObject().Anchored(anchor::LEFT);
    for (int id = zone.firstRestaurant; id <= zone.lastRestaurant; ++id)
        view.plots.push_back(AddPlot(content, id, CarPosition(id - 1, joinedCars), true));
    view.iceCreamAnchor = Place(content, "ice_cream_anchor", {620, -100}, {300, 220});
}

void BuildIsland(StripView& view, Object& content, int index) {
    const core::Zone& zone = core::ZONES[index];
    const int count = zone.lastRestaurant - zone.firstRestaurant + 1;
    // One pitch past the last plot: with 5 restaurants the last stands at 1500 + 4 * 720 = 4380
    // and the airfield at 5100.
    const float airfieldX = FIRST_PLOT_X + PLOT_PITCH * count;
    const float coast = FIRST_PLOT_X - 750;
    view.resBackground->SetContentLength(airfieldX + END_MARGIN);

    ui::Animate(Place(content, "boat", {250, -130}), "Bob").Add<Image>("menu/boat");
    // The extra tile carries the ground past the airfield: for 5100 and a coast at 750, 7.25
    // becomes 8 tiles, which end at 5550.
    AddGround(content, index, coast, int((airfieldX - coast) / TILE) + 1);
    // Stands halfway between plots, with one piece before the first and one after the last. Every
    // third piece, starting with the second, is an ornament instead of a tree.
    for (int i = 0; i <= count; ++i) AddGreenery(content, index, FIRST_PLOT_X + PLOT_PITCH * (i - 0.5f), i % 3 != 1);
    for (int i = 0; i < count; ++i)
        view.plots.push_back(AddPlot(content, zone.firstRestaurant + i, {FIRST_PLOT_X + PLOT_PITCH * i, 6}, false));
    AddAirfield(view, content, airfieldX, -210);
    view.iceCreamAnchor = Place(content, "ice_cream_anchor", {FIRST_PLOT_X - 620, -150}, {300, 220});
}

}  // namespace

// Gives the place of a car by its index from 0. Joined cars follow at the plain pitch, and each
// later one adds a further gap: with 3 joined, index 2 has none, index 3 has one and index 4 has
// two. The height is -232 + 72 + 230 = 70. Building and unlocking both use this, so a car rolls to
// exactly where the next build would put it.
Vec2 CarPosition(int index, int joinedCars) {
    const int gaps = std::max(index - joinedCars + 1, 0);
    return {FIRST_CAR_X + CAR_PITCH * index + CAR_GAP * gaps, RAIL_Y + 72 + BUILDING_SIZE.y / 2};
}

StripView BuildStripView(Object& root, int zone, int joinedCars) {
    StripView view;
    AddSky(view, root, zone);
    view.resBackground = root.AddChild("strip_list").FillParent().Add<ScrollView>(Axis::Horizontal);
    Object& content = view.resBackground->Content();
    zone == core::TRAIN_ZONE ? BuildRailway(view, content, joinedCars) : BuildIsland(view, content, zone);
    AddKeyBanner(view, content);
    return view;
}

void PlaceFarView(const StripView& view, float scrolled) {
    // Runs from 260 at the start through 0 in the middle to -260 at the end. The clamp holds the
    // picture still when the strip is pulled beyond its ends.
    view.farView->position.x = (0.5f - Clamp01(scrolled)) * PARALLAX_TRAVEL;
}

// Keeps the banner over its restaurant as long as it fits in the area, otherwise at the nearest
// edge with an arrow towards the restaurant. With the area starting at -900 and the restaurant at
// -1500, x becomes -655, the offset from the restaurant 845, and the arrow points left. The banner
// must already be a child of the restaurant.
void KeepKeyBannerWithin(const StripView& view, Rect area) {
    const float restaurantX = view.keyBanner->Parent()->WorldPosition().x;
    const float x = std::min(std::max(restaurantX, area.min.x + KEY_BANNER_REACH), area.max.x - KEY_BANNER_REACH);
    const float side = restaurantX > x ? 1 : -1;
    view.keyBanner->position.x = x - restaurantX;
    // The arrow appears only once the banner is more than 520 / 4 = 130 away from its restaurant.
    view.keyArrow->SetActive(std::abs(restaurantX - x) > BUILDING_SIZE.x / 4);
    view.keyArrow->At(side * KEY_ARROW_X, 0).scale.x = side;
}

Animator& BuildZoneIntroduction(Object& parent, int zone) {
    Object& root = parent.AddChild("zone_introduction").FillParent();
    ui::Dim(root);
    Object& body = ui::PanelBody(root);
    ui::Rays(body, {0, 20}, 1100);
    ui::Picture(body, ZonePicture(zone, "island"), {0, 20});
    ui::Label(body, "zone_welcome"_tr, {0, 380}, {900, 100}, ui::Heading(70));
    ui::Ribbon(body, Caption::Key(fmt::format("zone_name_{}", zone)), {0, -310});
    // The animator sits on the root, so destroying its object removes the dimming and the pictures
    // with it.
    return root.Add<Animator>();
}

Button& BuildSwitchZoneTutorial(Object& parent, Object& target) {
    ui::AddSpotlight(parent).Reveal(target);
    ui::Figure(parent, "chef", "point", {-640, -220});
    ui::SpeechBubble(parent, "zone_switch_tutorial"_tr, {-600, 190}, {520, 220});
    // Read once, so the target must have reached its final place before this call.
    const Vec2 at = parent.ToLocal(target.WorldPosition());
    // This button lies over the target and is 1.2 times its size, so a tap slightly beside the
    // target still counts.
    Button& button = ui::BareButton(parent, "switch_zone_hint", at, target.size * 1.2f);
    ui::AddHand(parent).PointAt(target, {60, -110});
    return button;
}

}  // namespace menu
