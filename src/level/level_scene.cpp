/*
 * Assembles a level scene from its record: the world canvas, the interface canvas with its panels,
 * the controller, the factories, and the customers' seats and doors. `BuildLevelScene` creates the
 * roots and hands them to two helpers, one for the customers and one for the interface.
 * `LevelDataController` must already hold a level, because the interface reads
 * `LevelGoal::Current` while it is being built.
 */
#include "level/level_scene.h"

#include "core/effects/prop_factory.h"
#include "level/boosters/ice_cream_item.h"
#include "level/boosters/pudding_item_controller.h"
#include "level/customers/customer_factory.h"
#include "level/customers/seat_controller.h"
#include "level/dishes/food_factory.h"
#include "level/dishes/product.h"
#include "level/game_controller.h"
#include "level/hud/combo_bar_controller.h"
#include "level/hud/goals_target.h"
#include "level/hud/kitchen_hints.h"
#include "level/hud/level_hud.h"
#include "level/panels/end_game_item_panel.h"
#include "level/panels/pause_panel_controller.h"
#include "ui/kit.h"

namespace level {
namespace {

using engine::Object;

/// How far beyond the screen's edge a customer is out of sight.
constexpr float DOOR_MARGIN = 130;

/// Keeps the row of seats on the screen, whatever shape the window is given.
class RowFitter : public engine::Component {
    // Scales the row at creation, without waiting for the first update.
    void OnCreate() override { OnUpdate(); }
    // A width of 1400 gives a scale of 0.8. From 1750 up the scale stays at 1, so the row never
    // grows.
    void OnUpdate() override { GetObject().Scaled(std::min(1.f, engine::Screen().Size().x / layout::ROW_WIDTH)); }
};

// The seats hang under `root`, which `RowFitter` shrinks. The doors hang under `edges`, which is
// not scaled, so they keep their distance from the screen's edges on a narrow window.
void AddCustomers(Object& root, Object& edges, const LevelSceneRecord& record) {
    root.Add<RowFitter>();
    CustomerFactory::Seats seats;
    // The name takes the number of seats already in the list, so they run from "seat_0" to
    // "seat_3", left to right.
    for (float x : layout::SEAT_X) {
        seats.emplace_back(
            root.AddChild("seat_" + std::to_string(seats.size()), {x, layout::SEAT_Y}).Add<SeatController>());
    }
    // The doors are anchored to the left and right of this object, so it has to span the screen
    // for them to end up beyond its edges.
    edges.FillParent();
    const CustomerFactory::Doors doors{
        edges.AddChild("left_door", {-DOOR_MARGIN, layout::SEAT_Y}).Anchored(engine::anchor::LEFT),
        edges.AddChild("right_door", {DOOR_MARGIN, layout::SEAT_Y}).Anchored(engine::anchor::RIGHT)};
    root.Add<CustomerFactory>(seats, doors, record.isEvent, record.isTut);
}

void AddInterface(Object& canvas, Object& panels, Object& canvasWorld, const LevelSceneRecord& record) {
    Object& strip = canvas.AddChild("hud").FillParent();
    // `LevelHud` takes its own copy of the view; this one is kept to attach the other components
    // to the same slots.
    const HudView view = BuildHudView(strip, LevelGoal::Current());
    strip.Add<LevelHud>(view);
    view.pause->GetObject().Add<ButtonPauseConfig>();
    view.comboSlot->Add<ComboBarController>(record.isTut, canvasWorld);
    view.iceCreamSlot->Add<IceCreamItem>(record.holdsIceCream);
    view.puddingSlot->Add<PuddingItemController>(panels);
    canvas.AddChild("goal_card").Add<GoalsTarget>();

    // Sits on the panels object itself, because the continue popups open as children of the object
    // that holds it.
    panels.Add<EndGameItemPanel>();
    ui::AddPanel<PausePanelController>(panels, "pause_panel");
}

}  // namespace

void BuildLevelScene(engine::Scene& scene, const LevelSceneRecord& record) {
    Object& canvasWorld = scene.AddRoot("CanvasWorld");
    canvasWorld.z = layout::CANVAS_WORLD_Z;
    Object& canvas = scene.AddRoot("Canvas").Add<engine::Canvas>(engine::layer::HUD).GetObject();
    Object& panels = canvas.AddChild("panels").FillParent();
    // The panels are added to the canvas before the strip, and have a layer of their own apart
    // from the canvas's `HUD`.
    panels.layer = engine::layer::PANELS;

    Object& controller = scene.AddRoot("GameController");
    controller.Add<GameController>(record.isEvent, record.isTut, record.music, panels);
    controller.Add<KitchenHints>();
    scene.AddRoot("FoodFactory").Add<FoodFactory>(record);
    scene.AddRoot("ProductFactory").Add<ProductFactory>(record, record.isEvent);
    scene.AddRoot("PropFactory").Add<core::PropFactory>();
    Object& doors = scene.AddRoot("Doors");
    // `doors` is passed as the `edges` of the row, a root apart from "Customers".
    AddCustomers(scene.AddRoot("Customers"), doors, record);
    AddInterface(canvas, panels, canvasWorld, record);
}

}  // namespace level
