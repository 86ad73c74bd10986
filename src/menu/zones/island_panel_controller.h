#pragma once

#include "menu/zones/zone_map_view.h"

namespace menu {

/// One zone's island on the map.
class IslandElement : public engine::Component {
public:
    IslandElement(IslandView view, int unlockKeyThreshold)
        : view(std::move(view)), unlockKeyThreshold(unlockKeyThreshold) {}

    bool IsOpen() const { return totalKeyGranted >= unlockKeyThreshold; }
    /// Answers a tap that cannot enter it.
    void Bounce();
    /// Takes its place along the carousel (see `PoseIsland`).
    void UpdatePosition(float position);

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
    /// Wraps any index onto 0 to size - 1.
    static int CircularIndex(int i, int size);

private:
    static constexpr float cellInterval = ISLAND_INTERVAL;
    static constexpr float scrollOffset = MIDDLE_PLACE;

    void OnCreate() override;
    /// Lays the islands out around a carousel position, in islands: the window starts two and a half islands to the
    /// left of it, so with four the island opposite the selected one waits on the left.
    void UpdatePosition(float position);
    void Leave();
    engine::Sequence DelayClose(int zone);

    ZoneMapView view;
    std::vector<engine::Ref<IslandElement>> pool;
    bool isQuit = false;
};

}  // namespace menu
