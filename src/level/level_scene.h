#pragma once

#include <array>
#include <string>

#include "engine/scenes.h"
#include "level/dishes/dish_catalog.h"

namespace level {

/// Where things stand in every restaurant. The interface takes the top of the screen and the kitchen everything
/// below `WORKTOP_TOP`.
namespace layout {
inline constexpr float BACKDROP_Z = 100, CUSTOMER_Z = 30, BUBBLE_Z = -10, COUNTER_Z = 20, KITCHEN_Z = 0;
inline constexpr float CANVAS_WORLD_Z = -30;
inline constexpr float COUNTER_TOP = 0, WORKTOP_TOP = -60;
inline constexpr float SEAT_Y = -30;
inline constexpr std::array<float, 4> SEAT_X{-745, -315, 115, 545};
/// What the seats and their bubbles need. On a narrower screen the whole row shrinks to fit.
inline constexpr float ROW_WIDTH = 1750;
}  // namespace layout

/// What makes one level scene differ from another, apart from its kitchen.
struct LevelSceneRecord : DishCatalog {
    bool isEvent = false;  ///< an event restaurant, with its own store and result panels
    bool isTut = false;    ///< a scripted tutorial, which starts the level with `GameController::ManualStartGameLoop`
    bool holdsIceCream = false;  ///< no automatic ice cream until the tutorial allows it
    std::string music = "kitchen";

    void Describe(engine::json::Fields& field) {
        field("dishes", dishes)("ingredients", ingredients)("isEvent", isEvent)("isTut", isTut)(
            "holdsIceCream", holdsIceCream)("music", music);
    }
};

/// Builds all of a level scene but its backdrop, counter and kitchen, for the level that `LevelDataController` holds:
/// the controller, the factories, seats and doors, "CanvasWorld" (world layer, over the kitchen) and "Canvas" with the
/// interface and the panels. Call it before building the kitchen.
void BuildLevelScene(engine::Scene& scene, const LevelSceneRecord& record);

}  // namespace level
