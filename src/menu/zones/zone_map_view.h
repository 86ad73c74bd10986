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

ZoneMapView BuildZoneMapView();

}  // namespace menu
