#pragma once

#include "menu/zones/zone_map_view.h"

namespace menu {

/// One zone's island on the map.
class IslandElement : public engine::Component {
public:
    IslandElement(IslandView view, int unlockKeyThreshold) : view(std::move(view)), unlockKeyThreshold(unlockKeyThreshold) {}

    bool IsOpen() const { return totalKeyGranted >= unlockKeyThreshold; }
    /// Answers a tap that cannot enter it.
    void Bounce();

private:
    void OnCreate() override;

    IslandView view;
    int unlockKeyThreshold;
    int totalKeyGranted = 0;
};

/// The "Zones" screen: a carousel of islands. A first tap brings one to the middle, and a second enters it.
class IslandPanelController : public engine::Component {
public:
    void SelectCell(int index);

private:
    void OnCreate() override;
    void Leave();
    engine::Sequence DelayClose(int zone);

    ZoneMapView view;
    std::vector<engine::Ref<IslandElement>> pool;
    bool isQuit = false;
};

}  // namespace menu
