#pragma once

#include "core/ui_view.h"
#include "economy/energy/energy_view.h"

namespace economy {

/// Refills energy for rubies, or adds one point for a video. It opens on the home screen and over a lost level.
class EnergyPanelController : public core::UIView {
public:
    static constexpr int REFILL_PRICE = 40;

    /// `onBuyCallback` runs once energy was added; a level passes none.
    static EnergyPanelController& Spawn(engine::Object& parent, engine::Action onBuyCallback = {});

    void OnClickBuyEnergy();
    void OnClickShowVideo();
    void OnHide() override;

private:
    void OnCreate() override;
    void OfferRubies();
    void Complete();

    EnergyPanelView view;
    engine::Action onBuyCompleted;
};

}  // namespace economy
