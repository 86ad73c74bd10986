#pragma once

#include <vector>

#include "core/live/event_2day_data_manager.h"

namespace core {

class FlyingProp;

/// Flies pooled coins, hearts, dishes and event tokens from a world position to a counter, and calls `action` on
/// arrival. Without a target a prop lingers for a second and never calls back. One for each level scene, on a root.
class PropFactory : public engine::Component, public engine::Single<PropFactory> {
public:
    using Target = engine::Ref<engine::Object>;

    void SpawnCoin(int value, engine::Vec2 position, Target target, engine::Action action = {});
    void SpawnHeart(int value, engine::Vec2 position, Target target, engine::Action action = {});
    void SpawnDish(int foodId, engine::Vec2 position, Target target, engine::Action action = {});
    void SpawnDishPropEvent2Day(TypeEvent2Day typeEvent, int value, engine::Vec2 position, Target target,
                                engine::Action action = {});

    /// Takes back a prop that has landed.
    void Dispose(FlyingProp& prop);

private:
    void OnCreate() override;
    FlyingProp& Take();

    std::vector<engine::Ref<FlyingProp>> pool;
};

}  // namespace core
