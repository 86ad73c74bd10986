#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/rig.h"
#include "engine/scroll_view.h"

namespace menu {

/// How far a train car that has not joined yet stands from the one before it.
inline constexpr float CAR_GAP = 240;

/// One restaurant on the strip: a train car or a building.
struct PlotView {
    int restaurant = 0;
    engine::Ref<engine::Object> root;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> building;
    engine::Ref<engine::Rig> car;  ///< on the train only
    engine::Ref<engine::Object> lock;
};

struct StripView {
    engine::Ref<engine::ScrollView> resBackground;
    engine::Ref<engine::Object> farView;
    std::vector<PlotView> plots;
    engine::Ref<engine::Object> iceCreamAnchor;
    engine::Ref<engine::Button> switchZone;
    engine::Ref<engine::Object> plane;
    engine::Ref<engine::Object> keyBanner;
    engine::Ref<engine::Text> keyCount;
    engine::Ref<engine::Object> keyArrow;
};

/// The zone's scenery with its restaurants. On the train, the cars beyond the first `joinedCars` stand apart.
StripView BuildStripView(engine::Object& root, int zone, int joinedCars);

/// Moves the far hills a little as the strip scrolls from 0 to 1.
void PlaceFarView(const StripView& view, float scrolled);
/// The banner hangs over its restaurant. While that is outside `area`, it waits at the edge and points the way.
void KeepKeyBannerWithin(const StripView& view, engine::Rect area);
/// Where the car at `index` stands.
engine::Vec2 CarPosition(int index, int joinedCars);

/// The banner that names a zone on the first arrival; it is returned with its animator.
engine::Animator& BuildZoneIntroduction(engine::Object& parent, int zone);
/// Darkens all but `target`; the button covers it.
engine::Button& BuildSwitchZoneTutorial(engine::Object& parent, engine::Object& target);

}  // namespace menu
