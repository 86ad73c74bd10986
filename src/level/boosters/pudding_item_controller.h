#pragma once

#include "level/boosters/booster_view.h"

namespace level {

/// The pudding button: one pudding fills every customer's patience and holds it, and the level's clock, for a while.
/// Its object is hidden until the player has met the item.
class PuddingItemController : public engine::Component {
public:
    static constexpr float EFFECT_SECONDS = 10;

    /// The buy panel opens under `overlayCanvas`.
    explicit PuddingItemController(engine::Object& overlayCanvas) : overlayCanvas(overlayCanvas) {}

    /// With none owned, it freezes the game and offers some.
    void OnClickPudding();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnReturnFromBuyPanel();
    engine::Sequence DoPuddingEffect();

    TreatView view;
    engine::Ref<engine::Object> overlayCanvas;
    bool canInteract = true;
};

}  // namespace level
