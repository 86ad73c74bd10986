#pragma once

#include <vector>

#include "engine/engine.h"
#include "engine/rig.h"
#include "engine/scroll_view.h"

namespace menu {

struct IslandView {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> picture, lock, keyCount;
    engine::Ref<engine::Text> textKey;
};

struct ZoneMapView {
    engine::Ref<engine::Animator> rootZone;
    engine::Ref<engine::Carousel> scroller;
    std::vector<IslandView> islands;
    engine::Ref<engine::Button> back;
};

/// The islands' places along the carousel run from 0 at the left to 1 at the right: the selected one stands in the
/// middle, and each further island one interval on.
inline constexpr float ISLAND_INTERVAL = 0.2f, MIDDLE_PLACE = 0.5f;

ZoneMapView BuildZoneMapView();
/// Moves and scales an island to its place along the carousel.
void PoseIsland(const IslandView& island, float place);

}  // namespace menu
