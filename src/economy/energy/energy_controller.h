#pragma once

#include "economy/energy/energy_view.h"
#include "engine/world.h"

namespace economy {

/// The home screen's energy display. It credits a point for every period that has passed, here or away, and counts
/// unlimited energy down. `TryInstance` is null outside the home screen.
class EnergyController : public engine::Component, public engine::Single<EnergyController> {
public:
    static constexpr int ENERGY_REPLENISH_TIME = 1800;

    void OpenBuyEnergyPanel();
    /// Call it after changing the energy or its cap.
    void SetTextEnergyCount();
    /// Shows the new energy, and flies in one point for each gained since it was last shown.
    void PlayIncreaseEnergyEffect();
    /// Only shows: the caller adds the time. Without a parent the icon flies over the overlay canvas.
    void PlayUnlimitedEnergyEffect(engine::Object* parent = nullptr);

private:
    void OnCreate() override;
    void OnStart() override;

    void StartTicking();
    void Tick();
    void Regenerate();
    void Show();

    EnergyView view;
    engine::Tween ticker;
    int currentEnergy = 0;
};

}  // namespace economy
