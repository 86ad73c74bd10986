#pragma once

#include <vector>

#include "core/live/event_2day_data_manager.h"

namespace core {

class CoinPropController;
class HeartPropController;
class DishPropController;
class DishPropEvent2Day;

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

    /// Each takes back a prop that has landed.
    void DisposeCoin(CoinPropController& coin);
    void DisposeHeart(HeartPropController& heart);
    void DisposeDish(DishPropController& dish);
    void DisposeDishPropEvevent2Day(DishPropEvent2Day& token);

private:
    template <class Prop>
    using Pool = std::vector<engine::Ref<Prop>>;

    void OnCreate() override;
    /// The prop returned last, or a new one.
    template <class Prop>
    Prop& Take(Pool<Prop>& pool);

    Pool<CoinPropController> coinsPool;
    Pool<HeartPropController> heartsPool;
    Pool<DishPropController> dishesPool;
    Pool<DishPropEvent2Day> dishPropEvent2DayPool;
};

}  // namespace core
