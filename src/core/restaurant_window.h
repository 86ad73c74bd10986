#pragma once

#include "engine/object.h"

namespace core {

/// The room that an upgrade tab has in the restaurant's window.
inline constexpr engine::Vec2 UPGRADE_PAGE_SIZE{1400, 720};

/// The home screen's window of one restaurant (its level list and upgrade tabs), as upgrades and tutorials see it.
/// Reach it with `engine::Find<core::RestaurantWindow>()`; there is none outside "MainMenu".
class RestaurantWindow {
public:
    /// What a tutorial can point at.
    enum class Control { Play, KeyBox, SelectedLevel, LevelsTab, IngredientsTab, MachinesTab, Close };

    virtual ~RestaurantWindow() = default;

    virtual bool IsOpen() const = 0;
    virtual void CloseWindow() = 0;
    /// Null while that control is not shown.
    virtual engine::Object* FindControl(Control control) = 0;

    virtual void OnClickLevelSelect() = 0;
    virtual void OnClickIngredientUpgrade() = 0;
    virtual void OnClickMachineUpgrade() = 0;
    /// Presses Play of the level list.
    virtual void OnClickPlay() = 0;
    /// Taps the key box, when one is shown.
    virtual void OnClickBox() = 0;

    /// Whether the player could pay for an upgrade of this restaurant, counting rubies as gold.
    virtual bool CanUpgradeMachine() const = 0;
    virtual bool CanUpgradeIngredients() const = 0;
};

}  // namespace core
