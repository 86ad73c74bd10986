#pragma once

#include "engine/object.h"

namespace core {

/// An element of the home screen's display that slides away while a panel is open.
class AnimHideUI : public engine::Component {
public:
    /// Add it once the object is in place: that position is where it slides back to.
    explicit AnimHideUI(engine::Vec2 targetPos) : targetPos(targetPos) {}

    void SetMoveToTaget() { SlideTo(targetPos); }
    void SetMoveBackOrigin() { SlideTo(originPos); }

private:
    void OnCreate() override { originPos = GetObject().position; }
    void SlideTo(engine::Vec2 position);

    engine::Vec2 originPos;
    engine::Vec2 targetPos;
    engine::Tween slide;
};

/// Lifts the currency bar, its own object, above other layers.
class TopBarController : public engine::Component {
public:
    /// Counted from the display's layer, where the bar starts.
    void SetOrderLayerCanvas(int orderInLayer) { GetObject().layer = engine::layer::HUD + orderInLayer; }

private:
    void OnStart() override { SetOrderLayerCanvas(0); }
};

}  // namespace core
