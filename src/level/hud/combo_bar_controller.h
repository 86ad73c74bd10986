#pragma once

#include "engine/world.h"
#include "level/hud/hud_view.h"

namespace level {

/// The floating "+ n" of a bonus.
class ComboTextController : public engine::Component {
public:
    static void Spawn(engine::Vec2 position, engine::Object& parent, std::string text);

private:
    void OnCreate() override { GetObject().Destroy(1); }
};

/// Counts dishes served in quick succession, and pays a bonus for the third, fourth and fifth of a streak.
class ComboBarController : public engine::Component, public engine::Single<ComboBarController> {
public:
    /// In a tutorial the streak waits for the player until its first bonus. Effects go under `canvasWorld`.
    ComboBarController(bool isTut, engine::Object& canvasWorld) : canvasWorld(canvasWorld), isTut(isTut) {}

    int Combo() const { return combo; }
    /// A sixth dish starts again at 1.
    void SetCombo(int value);
    /// Celebrates a streak that pays a bonus.
    void SpawnComboEffect(engine::Vec2 position, int streak);

private:
    void OnCreate() override;
    void OnUpdate() override;

    ComboView view;
    engine::Ref<engine::Object> canvasWorld;
    double comboTimeStamp = 0;
    double window = 0;
    int combo = 0;
    bool isTut;
};

}  // namespace level
