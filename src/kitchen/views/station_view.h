#pragma once

#include <string>
#include <vector>

#include "kitchen/machine_animation_controller.h"
#include "kitchen/views/fittings_view.h"

namespace kitchen {

/// The food in a station at each stage, named without the upgrade level.
struct FoodPictures {
    std::string raw, cooked, burned;
};

/// The parts of a station. One that lacks a part leaves its handle empty.
struct StationView {
    engine::Ref<engine::Selectable> tapArea;
    engine::Ref<engine::Object> look;  ///< all that is drawn of it
    engine::Ref<MachineAnimationController> body;
    std::vector<engine::Ref<MachineAnimationController>> foods;
    std::vector<engine::Ref<engine::Object>> spots;  ///< where real dishes stand in it
    engine::Ref<engine::Image> item;                 ///< a still picture of the food, for those that use no clip
    engine::Ref<engine::Object> front;
    engine::Ref<engine::Object> clockPos, antiOverCookEffect, locked;
    FoodPictures pictures;
    TrayView tray;  ///< a dispenser has this in place of the rest

    /// An empty picture shows nothing.
    void ShowItem(std::string_view picture, int level) const { item->picture = AtLevel(picture, level); }
    void ShowLocked(bool isLocked) const;
    /// Shuts or opens the door.
    void SetFrontOverFood(bool isOver) const;
};

/// What a station looks like. Positions are from the centre of its picture.
struct StationLook {
    struct Food {
        FoodPictures pictures;
        engine::Vec2 at;
    };

    std::string body, front;  ///< named without the upgrade level; either may be empty
    std::string lockedBody;
    std::string rig;  ///< that animates each food
    std::vector<Food> foods;
    std::vector<engine::Vec2> spots;
    engine::Vec2 offset;  ///< of the picture from the station's object
    engine::Vec2 clockAt;
    bool takesTaps = true;
};

/// The tap area is the size of `station`.
StationView BuildStation(engine::Object& station, const StationLook& look);

}  // namespace kitchen
