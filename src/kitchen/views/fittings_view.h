#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/rig.h"
#include "kitchen/machine_clock_controller.h"

// The looks of everything in a kitchen but its stations.
namespace kitchen {

/// The picture of something at an upgrade level: "jam_2".
std::string AtLevel(std::string_view picture, int level);

/// An image that has one picture for each upgrade level. Without a picture it stays blank.
struct LevelPicture {
    engine::Ref<engine::Image> image;
    std::string picture;

    static LevelPicture Add(engine::Object& parent, std::string picture, engine::Vec2 at = {});
    void Show(int level) const;
};

/// A holder, a topping or a dispenser.
struct TrayView {
    engine::Ref<engine::Selectable> tapArea;
    LevelPicture ingredient;
    engine::Ref<engine::Object> cover;

    void Show(bool isUnlocked, int level) const;
};

struct PlateView {
    engine::Ref<engine::Selectable> tapArea;
    LevelPicture dish;
    std::vector<engine::Ref<engine::Object>> spots;  ///< where its dishes stand, from left to right
};

struct BinView {
    engine::Ref<engine::Rig> closed;
    engine::Ref<engine::Object> open;
};

/// These take taps within the object's own size.
TrayView BuildTray(engine::Object& tray, std::string picture);
PlateView BuildPlate(engine::Object& plate, std::string picture, engine::Vec2 foodAt, int spotCount);

BinView BuildBin(engine::Object& bin);
/// A greyed station under a padlock, hidden at first.
engine::Object& BuildLock(engine::Object& parent, engine::Vec2 at, const std::string& stationPicture);
std::array<MachineClockController::FaceView, 3> BuildClockFaces(engine::Object& clock);

/// Hidden at first.
engine::Object& BuildAntiOvercookEffect(engine::Object& station, engine::Vec2 at);
/// These play once at a world position and remove themselves.
void ShowInstantCookEffect(engine::Vec2 at, float scale);
void ShowAutoServeEffect(engine::Vec2 at);

}  // namespace kitchen
