#pragma once

#include <vector>

#include "engine/object.h"
#include "level/dishes/dish_catalog.h"

namespace level {

class CustomerAnimationController;
class Food;
class Product;
class SeatController;

/// One customer: walks to a seat, orders one to three dishes, loses patience, pays for each dish and walks out.
class CustomerController : public engine::Component {
public:
    /// Looks from this id on are skins that must be owned.
    static constexpr int minEventPassCustomerId = 310000;

    explicit CustomerController(int customerId) : customerId(customerId) {}

    static bool HasUnlock(int customerId);

    /// Starts a visit.
    void Init(engine::Object& spawnPos, engine::Object& exitPos, SeatController& target, std::vector<int> foods,
              bool isPuddingActive, bool isEventLevel);
    /// Makes it a tutorial's customer, whose visit starts when its object is activated.
    void InitForTutorial(engine::Object& exitPos, SeatController& target, std::vector<int> foods, float patience,
                         bool isEventLevel);

    int CustomerId() const { return customerId; }
    /// Seated and taking dishes.
    bool IsWaiting() const { return isWaiting; }
    float RemainTime() const { return remainTime; }
    float WaitTime() const { return waitTime; }
    const std::vector<int>& FoodOrders() const { return foodOrders; }
    const std::vector<engine::Ref<Product>>& ActiveProducts() const { return activeProducts; }
    /// Null when the bubble is empty.
    Product* GetFirstProductOrder() const;

    bool CheckFood(int foodId) const;
    void ServeFood(Food& food);
    /// Sends it home at the end of the level.
    void StopCustomer();

    void OnPuddingActive();
    void OnPuddingDeactive();
    void OnIceCreamActive();
    void OnUseSecondChance();
    void ResetStatusCustomer() { remainTime = waitTime; }

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Sequence Act();
    engine::Sequence TakeASeat();
    engine::Sequence MoveToTarget(engine::Vec2 target);
    engine::Sequence Waiting();
    engine::Sequence _ServeFood(FoodBase dish, int foodValue, engine::Vec2 dishPosition);
    engine::Sequence Leave();

    void ShowOrder();
    void UpdatePatience(bool canCustomerLeave);
    void GiveHeart();
    Product* TakeProduct(int foodId);
    float FlyIntoOrder(Product& servedProduct, engine::Vec2 dishPosition);
    void FinishServing(const FoodBase& dish, int foodValue);
    void SpawnPropEvent(int foodValue) const;
    engine::Vec2 Position() const { return GetObject().WorldPosition(); }

    const int customerId;
    engine::Ref<CustomerAnimationController> animationController;
    engine::Ref<SeatController> currentSeat;
    engine::Ref<engine::Object> exitTarget;
    engine::Ref<engine::Object> puddingEffect;
    std::vector<int> foodOrders;
    std::vector<engine::Ref<Product>> activeProducts;
    float remainTime = 0;
    float waitTime = 15;
    float waitTimePercent = 1;
    float speed = 2;  ///< world units per second
    bool isTut = false;
    bool isEvent = false;
    bool isWaiting = false;
    bool isLeaving = false;
    bool isUnderPuddingEffect = false;
    bool canUseIceCream = true;
};

}  // namespace level
