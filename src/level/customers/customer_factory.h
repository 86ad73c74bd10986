#pragma once

#include <array>
#include <vector>

#include "engine/world.h"

namespace level {

class CustomerController;
class Food;
class SeatController;

/// Brings a level's customers in, wave by wave, and gives each served dish to whoever needs it most.
class CustomerFactory : public engine::Component, public engine::Single<CustomerFactory> {
public:
    using Customers = std::vector<engine::Ref<CustomerController>>;
    using Seats = std::vector<engine::Ref<SeatController>>;
    using Doors = std::array<engine::Ref<engine::Object>, 2>;

    /// The left door comes first.
    CustomerFactory(Seats seats, Doors doors, bool isEvent, bool isTut);

    void SpawnWave();
    /// Replaces the running wave with that many more customers.
    void SpawnAdditionWave(int numberOfCustomer);
    /// Ends the wave and sends everybody home.
    void StopSpawn();
    bool IsWorking() const { return isWorking; }

    /// Whether a seated customer is waiting for that dish.
    bool CheckFood(int foodId) const;
    /// Gives the dish to the least patient customer who ordered it. The caller disposes of it afterwards.
    void ServeFood(Food& food);
    /// Null when nobody is waiting.
    CustomerController* GetCustomerHasShortestWaitime();
    const Customers& ActiveCustomers() const { return activeCustomers; }

    /// A scripted tutorial's own customer, inactive: activate its object and it walks the last steps to `seatIndex`
    /// and orders `foodOrders`, with that share of its patience.
    CustomerController& PlaceTutorialCustomer(int seatIndex, std::vector<int> foodOrders, float waitTimePercent = 1);

    void OnPuddingActive();
    void OnPuddingDeactive();

    // Called by the customers.
    void AdoptCustomer(CustomerController& customer, SeatController& seat);
    void ReleaseSeat(SeatController& seat);
    void DisposeCustomer(CustomerController& customer);
    void SendMessageOnCondition3Violate(engine::Vec2 customerPosstion);

private:
    void OnCreate() override;
    engine::Sequence SpawnLoop(bool isLimitCustomer, int limitCustomers);
    std::vector<std::vector<int>> BuildOrders() const;
    void SpawnCustomer(engine::Object& entry, engine::Object& exit, SeatController& seat, std::vector<int> productIds);
    int ChooseLook();
    CustomerController& CreateCustomer(int customerId);
    void SortByPatience();

    Seats seats, freeSeats;
    Doors spawnPos;
    engine::Ref<SeatController> reservedSeat;  ///< taken for a customer who has not set out yet
    Customers customersPool, activeCustomers;
    std::vector<int> customerIds;
    bool isEvent;
    bool isTut;
    int tutorialCustomers = 0;
    bool isWorking = false;
    bool isViolate = false;
    bool isPuddingActive = false;
    bool hasShowOffSkin = false;
};

}  // namespace level
