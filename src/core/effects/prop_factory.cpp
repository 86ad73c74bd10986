/*
 * Launches small pictures from pooled objects towards a counter and takes them back afterwards. A
 * Spawn call picks the pool and picture, Take supplies an object, and Init starts either the
 * curved flight or, without a target, a shrink on the spot. Both ways end in one Dispose, which
 * switches the object off and passes it through ReturnTo to the pool of its own type. The pools
 * have no check for duplicates, so a prop must be returned exactly once per Init.
 */
#include "core/effects/prop_factory.h"

#include "core/data/level_data_controller.h"
#include "core/item_type.h"
#include "engine/engine.h"

namespace core {
namespace {

using engine::UNIT;
using engine::Vec2;

constexpr Vec2 PROP_SIZE{76, 76};
constexpr float LINGER_SECONDS = 1, SHRINK_SECONDS = 0.3f;
/// The curve bows to the left by up to this much.
constexpr float MAX_BOW = 6 * UNIT;

struct Flight {
    float delay;
    float curvesPerSecond;
    float arrivalDistance;
    float restSeconds;  ///< real time between the arrival and the return to the pool
};

// At 2.5 curves a second the whole path takes 0.4 s of game time after the delay; the token's path
// takes a third of a second.
constexpr Flight PROP_FLIGHT{0.1f, 2.5f, 0.18f * UNIT, 0.03f};
constexpr Flight TOKEN_FLIGHT{0.2f, 3, 0.3f * UNIT, 0.05f};

}  // namespace

/// A coin, heart, dish or event token on its way. The kinds differ only in their picture, their pace and their pool.
class FlyingProp : public engine::Component {
public:
    void Init(std::string picture, Flight flight, Vec2 position, PropFactory::Target target, engine::Action action) {
        GetObject().Get<engine::Image>()->picture = std::move(picture);
        // A reused prop comes back inactive, and at scale 0 if it last ended by shrinking, so both
        // are reset here.
        GetObject().Scaled(1).SetWorldPosition(position);
        GetObject().SetActive(true);
        if (target) {
            // The target's position is read once, at launch: a counter that moves meanwhile is not
            // followed.
            Start(IEFly(flight, position, target->WorldPosition(), std::move(action)));
        } else {
            // Waits 0.7 s and shrinks for 0.3 s, so the prop is gone after one second. The action
            // is dropped on this path.
            Tweens()
                .Scale(GetObject(), 0, SHRINK_SECONDS)
                .Eased(engine::Ease::InBack)
                .Delayed(LINGER_SECONDS - SHRINK_SECONDS)
                .OnComplete([this] { Dispose(); });
        }
    }

private:
    // Moves along a curve from start to target, one step a frame. The first step draws t = 0, the
    // start itself; a start already within the arrival distance skips the loop and lands right
    // after the delay.
    engine::Sequence IEFly(Flight flight, Vec2 start, Vec2 target, engine::Action action) {
        const Vec2 middle{(start.x + target.x) / 2 + engine::Random().Range(-MAX_BOW, 0.f), (start.y + target.y) / 3};
        co_await engine::Seconds(flight.delay);
        for (float t = 0; engine::Distance(GetObject().WorldPosition(), target) > flight.arrivalDistance;) {
            // A long frame could step over the arrival zone, so the curve stops at its end.
            GetObject().SetWorldPosition(engine::QuadraticCurve(start, middle, target, std::min(t, 1.f)));
            if (t >= 1) break;
            t += engine::Time().delta * flight.curvesPerSecond;
            co_await engine::NextFrame();
        }
        // The return is only scheduled here, so the action runs first, while the prop still rests
        // visibly at the counter.
        AfterReal(flight.restSeconds, [this] { Dispose(); });
        if (action) action();
    }

    void Dispose() {
        GetObject().SetActive(false);
        ReturnTo(PropFactory::Instance());
    }

    // Each kind names its own Dispose method, because the pools are typed and a prop must go back
    // to the one it came from.
    virtual void ReturnTo(PropFactory& factory) = 0;
};

class CoinPropController : public FlyingProp {
    void ReturnTo(PropFactory& factory) override { factory.DisposeCoin(*this); }
};

class HeartPropController : public FlyingProp {
    void ReturnTo(PropFactory& factory) override { factory.DisposeHeart(*this); }
};

class DishPropController : public FlyingProp {
    void ReturnTo(PropFactory& factory) override { factory.DisposeDish(*this); }
};

class DishPropEvent2Day : public FlyingProp {
    void ReturnTo(PropFactory& factory) override { factory.DisposeDishPropEvevent2Day(*this); }
};

void PropFactory::OnCreate() {
    // A second factory removes itself, so the pools of the first stay the only ones in use.
    if (!IsInstance()) GetObject().Destroy();
}

template <class Prop>
Prop& PropFactory::Take(Pool<Prop>& pool) {
    if (!pool.empty()) {
        Prop& prop = *pool.back();
        pool.pop_back();
        return prop;
    }
    engine::Object& object = GetObject().AddChild("prop", {}, PROP_SIZE);
    object.layer = engine::layer::HUD + 1;  // it lands on the display's counters
    // Init looks this image up and writes to it unchecked, so it has to be there before the prop
    // is handed out.
    object.Add<engine::Image>();
    return object.Add<Prop>();
}

// The unnamed number does not affect the flight: one call sends one prop, whatever the amount.
// While the doubling item is active the picture is "items/110000", built from the item's id.
void PropFactory::SpawnCoin(int, Vec2 position, Target target, engine::Action action) {
    const bool isDoubled = LevelDataController::Instance().CheckItemActive(ItemType::Double_Coin);
    const std::string picture = isDoubled ? fmt::format("items/{}", ItemType::Double_Coin) : "icons/coin";
    Take(coinsPool).Init(picture, PROP_FLIGHT, position, target, std::move(action));
}

void PropFactory::SpawnHeart(int, Vec2 position, Target target, engine::Action action) {
    Take(heartsPool).Init("icons/heart", PROP_FLIGHT, position, target, std::move(action));
}

void PropFactory::SpawnDish(int, Vec2 position, Target target, engine::Action action) {
    Take(dishesPool).Init("icons/dish", PROP_FLIGHT, position, target, std::move(action));
}

void PropFactory::SpawnDishPropEvent2Day(TypeEvent2Day typeEvent, int, Vec2 position, Target target,
                                         engine::Action action) {
    Take(dishPropEvent2DayPool)
        .Init(Event2DayDataManager::GetIconEventByID(typeEvent), TOKEN_FLIGHT, position, target, std::move(action));
}

void PropFactory::DisposeCoin(CoinPropController& coin) {
    coinsPool.emplace_back(coin);
}

void PropFactory::DisposeHeart(HeartPropController& heart) {
    heartsPool.emplace_back(heart);
}

void PropFactory::DisposeDish(DishPropController& dish) {
    dishesPool.emplace_back(dish);
}

void PropFactory::DisposeDishPropEvevent2Day(DishPropEvent2Day& token) {
    dishPropEvent2DayPool.emplace_back(token);
}

}  // namespace core
