#pragma once

#include "core/config/level_id.h"
#include "economy/ice_cream/ice_cream_view.h"
#include "engine/world.h"

namespace economy {

/// The ice-cream truck on the home screen: its button, and the truck parked among the restaurants.
class IceCreamController : public engine::Component, public engine::Single<IceCreamController> {
public:
    /// The truck opens once this level is won.
    static constexpr core::LevelId GATE{1, 9};
    static constexpr int INTRODUCTION = 102000;

    /// Points the truck out, unless that has been done.
    void Introduce();
    /// Opens the truck's window, or says what unlocks it.
    void OnBtnIceCreamCarClick();

private:
    void OnCreate() override;
    void OnStart() override;

    void OnSHowPanel();
    void Park();
    /// Shows the truck as it stands now, in both places.
    void InitIceCreamTruck();
    void SetTxtUnlock();

    IceCreamButtonView view;
    ParkedTruckView parked;
};

}  // namespace economy
