#pragma once

#include "engine/controls.h"
#include "menu/home/top_bar_counters.h"

namespace menu {

/// The home screen's canvases, from back to front, and the controls that belong to no feature.
struct HomeView {
    engine::Ref<engine::Object> zoneCanvas, hud, cameraCanvas, overlayCanvas, flights;
    CounterView gold, ruby;
    engine::Ref<engine::Button> goldBtn, rubyBtn, zoneBtn;
    engine::Ref<engine::Object> energySlot, sideMenu, developerRow;
    engine::Ref<engine::Object> goBlockEvent;
};

HomeView BuildHomeView();

/// One of the small buttons under the top bar that only developers see.
engine::Button& AddDeveloperButton(const HomeView& view, const std::string& name, const std::string& caption);

}  // namespace menu
