#pragma once

#include "menu/strip/strip_view.h"

namespace menu {

/// A restaurant on the strip. A tap opens it, or tells how many keys it still needs.
class RestaurantButton : public engine::Component {
public:
    explicit RestaurantButton(PlotView plot) : plot(std::move(plot)) {}

    int ResIndex() const { return plot.restaurant; }
    void OnClick();
    void SetLocked(bool locked);
    /// Fades a dark train car back to its colours.
    void LightUp(float seconds);
    /// Does nothing to a building.
    void PlayCar(std::string_view clip, bool loop);

private:
    void OnCreate() override;
    void Tint(engine::Color color);

    PlotView plot;
};

}  // namespace menu
