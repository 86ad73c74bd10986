/*
 * Runs a wave as a coroutine: it turns the level's text into orders, then for each order reserves
 * a free seat, waits, and sends a customer in from one of two doors. A customer moves from the
 * pool to the active list and back, and a seat leaves the free list while it is reserved or taken.
 * Customers report back through AdoptCustomer, ReleaseSeat and DisposeCustomer, which keep those
 * lists true. Serving sorts the active list by remaining time and takes the first match.
 */
#include "level/customers/customer_factory.h"

#include <algorithm>

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/message_manager.h"
#include "core/pref_keys.h"
#include "engine/random.h"
#include "level/customers/customer_controller.h"
#include "level/customers/order_factory.h"
#include "level/customers/seat_controller.h"
#include "level/dishes/food.h"
#include "level/dishes/product.h"
#include "level/level_goal.h"
#include "platform/preferences.h"

namespace level {
namespace {

using engine::Random;
using engine::Seconds;

// Ordinary looks have the ids 100 to 109.
constexpr int FIRST_LOOK = 100, ORDINARY_LOOKS = 10;
constexpr std::array SKINS{core::RewardId::EventPassSkin, core::RewardId::DecemberSkin, core::RewardId::SpringSkin};
/// A new skin is shown off in this many levels.
constexpr int SHOW_OFF_LEVELS = 4;
constexpr int RIGHT_DOOR_PERCENT = 51;
constexpr float TUTORIAL_WALK = 1.4f * engine::UNIT;

/// A level with six waves plays the last three once the player has come this far in its restaurant.
constexpr int PRACTISED_IN_FIRST_RESTAURANT = 5, PRACTISED_ELSEWHERE = 12;
/// Its script brings two customers of its own; every other tutorial brings one.
constexpr core::LevelId PUDDING_TUTORIAL{1, 13};

/// `speed` is in world units a second.
float CalculateCustomerMoveTime(const engine::Object& from, const engine::Object& to, float speed) {
    // Positions are in engine units, hence the factor: 6 world units at speed 2 take 3 seconds.
    return engine::Distance(from.WorldPosition(), to.WorldPosition()) / (speed * engine::UNIT);
}

bool IsSkin(int customerId) {
    return customerId >= CustomerController::minEventPassCustomerId;
}

}  // namespace

// `seats` stays whole, so that a tutorial's seat index keeps its meaning; only `freeSeats` shrinks
// and grows.
CustomerFactory::CustomerFactory(Seats seats, Doors doors, bool isEvent, bool isTut)
    : seats(seats), freeSeats(seats), spawnPos(std::move(doors)), isEvent(isEvent), isTut(isTut) {}

void CustomerFactory::OnCreate() {
    if (!IsInstance()) return GetObject().Destroy();
    for (int i = 0; i < ORDINARY_LOOKS; ++i) customerIds.push_back(FIRST_LOOK + i);
    std::ranges::copy_if(SKINS, std::back_inserter(customerIds), CustomerController::HasUnlock);
}

void CustomerFactory::SpawnWave() {
    Start(SpawnLoop(false, 0));
}

// Stopping the sequence may cut it off in the wait between reserving a seat and filling it. That
// seat is in no list by then, so it has to be given back here or it would stay empty for good.
void CustomerFactory::SpawnAdditionWave(int numberOfCustomer) {
    StopAllSequences();
    if (reservedSeat) ReleaseSeat(*std::exchange(reservedSeat, nullptr));
    Start(SpawnLoop(true, numberOfCustomer));
}

// The list is emptied before the loop, so a DisposeCustomer call made while customers are being
// stopped cannot change the vector being walked. Clearing `isWorking` first also keeps a sleeping
// SpawnLoop from adding anyone.
void CustomerFactory::StopSpawn() {
    isWorking = false;
    const Customers customers = std::exchange(activeCustomers, {});
    std::for_each(customers.rbegin(), customers.rend(), [](const auto& customer) { customer->StopCustomer(); });
}

std::vector<std::vector<int>> CustomerFactory::BuildOrders() const {
    constexpr int TRIES = core::LevelData::TRIES;
    const core::LevelData& level = CurrentLevel();
    int wave = level.Try(), dropped = 0;
    // With six waves and Try() at 1, a practised player gets waves[4] and a newcomer waves[1].
    if (level.waves.size() >= 2 * TRIES) {
        const int practised = level.chapter <= 1 ? PRACTISED_IN_FIRST_RESTAURANT : PRACTISED_ELSEWHERE;
        if (core::Data().GetHighestLevel(level.chapter) >= practised) wave += TRIES;
        // The customers brought by the script replace the last ones of the wave.
        if (isTut) dropped = core::LevelId{level.chapter, level.id} == PUDDING_TUTORIAL ? 2 : 1;
    }

    OrderFactory::Menu menu;
    // Types count from 1 and the menu from 0.
    for (int i = 0; i < OrderFactory::DISH_TYPES; ++i) menu[i] = ProductFactory::Instance().GetProductByType(i + 1);
    return OrderFactory(level.waves.at(wave), level.GetFoodSpawnPercent(), std::move(menu), dropped).Orders();
}

engine::Sequence CustomerFactory::SpawnLoop(bool isLimitCustomer, int limitCustomers) {
    isWorking = true;
    const auto orders = BuildOrders();
    // A limited wave reuses the orders in turn: 3 orders and a limit of 5 give orders 0, 1, 2, 0,
    // 1. Without orders the total is 0, which also keeps the modulo below from dividing by zero.
    const int totalCustomer = isLimitCustomer && !orders.empty() ? limitCustomers : int(orders.size());
    const float spawnInterval = float(CurrentLevel().GetCustomerAppearInterval());
    const float speed = CurrentLevel().GetCustomerSpeed();

    for (int current = 0; current < totalCustomer && isWorking;) {
        // With a full counter, look again every second; `current` does not advance, so no order is
        // lost.
        if (freeSeats.empty()) {
            co_await Seconds(1);
            continue;
        }
        // Reserved before the wait, and in a member rather than a local, so that SpawnAdditionWave
        // can find it after stopping this sequence.
        reservedSeat = Random().Pick(freeSeats);
        std::erase(freeSeats, reservedSeat);
        const int entry = Random().Range(0, 100) < RIGHT_DOOR_PERCENT ? 1 : 0;
        const float moveTime = CalculateCustomerMoveTime(*spawnPos[entry], reservedSeat->GetObject(), speed);

        // Setting out early by the length of the walk seats the customers one interval apart.
        if (moveTime < spawnInterval) co_await Seconds(spawnInterval - moveTime);
        // The exchange ends the reservation: from here on the customer has to release the seat. It
        // leaves by the door it did not come in by.
        SpawnCustomer(*spawnPos[entry], *spawnPos[1 - entry], *std::exchange(reservedSeat, nullptr),
                      orders[current++ % orders.size()]);
        // With an interval of 5, a walk of 2 waits 3 before and 2 after, 5 in all; a walk of 7
        // waits only the 5 after. The floor of 1 second keeps very short walks or intervals from
        // crowding the door.
        co_await Seconds(std::max(std::min(moveTime, spawnInterval), 1.f));
    }
    // Only the spawning is over; customers may still be seated.
    isWorking = false;
}

void CustomerFactory::SpawnCustomer(engine::Object& entry, engine::Object& exit, SeatController& seat,
                                    std::vector<int> productIds) {
    // StopSpawn may have run during the wait just before this call.
    if (!isWorking) return;
    const int look = ChooseLook();
    // A pooled customer is reused only for its own look, since the look is fixed when it is
    // created.
    const auto pooled = std::ranges::find_if(customersPool, [look](auto& each) { return each->CustomerId() == look; });
    CustomerController& customer = pooled == customersPool.end() ? CreateCustomer(look) : **pooled;
    // Does nothing for a customer just created, which was never in the pool.
    std::erase(customersPool, engine::Ref(customer));
    activeCustomers.emplace_back(customer);
    customer.Init(entry, exit, seat, std::move(productIds), isPuddingActive, isEvent);
}

// The stored number counts the levels in which a skin was shown off: from 1 it rises by one each
// time, and at 5 the showing off ends. The flag limits it to one customer per factory.
int CustomerFactory::ChooseLook() {
    std::vector<int> skins;
    std::ranges::copy_if(customerIds, std::back_inserter(skins), IsSkin);
    const int showOff = platform::Prefs().GetInt(core::pref::SHOWOFF_SKIN);
    if (showOff >= 1 && showOff <= SHOW_OFF_LEVELS && !hasShowOffSkin && !skins.empty()) {
        hasShowOffSkin = true;
        platform::Prefs().SetInt(core::pref::SHOWOFF_SKIN, showOff + 1);
        return Random().Pick(skins);
    }

    // Looks now on stage are avoided; once all are worn, repeats are allowed.
    std::vector<int> unworn = customerIds;
    for (const auto& customer : activeCustomers) std::erase(unworn, customer->CustomerId());
    return Random().Pick(unworn.empty() ? customerIds : unworn);
}

CustomerController& CustomerFactory::CreateCustomer(int customerId) {
    engine::Object& object = GetObject().AddChild("customer_" + std::to_string(customerId));
    object.SetActive(false);
    return object.Add<CustomerController>(customerId);
}

// Looks are dealt in order, starting again after ten. The customer starts 1.4 units left of its
// seat, and the right door serves only as its exit. Neither the active list nor the free seats
// change here; AdoptCustomer does that.
CustomerController& CustomerFactory::PlaceTutorialCustomer(int seatIndex, std::vector<int> foodOrders,
                                                           float waitTimePercent) {
    SeatController& seat = *seats.at(seatIndex);
    CustomerController& customer = CreateCustomer(FIRST_LOOK + tutorialCustomers++ % ORDINARY_LOOKS);
    customer.GetObject().SetWorldPosition(seat.GetObject().WorldPosition() - engine::Vec2{TUTORIAL_WALK, 0});
    customer.InitForTutorial(*spawnPos[1], seat, std::move(foodOrders), waitTimePercent, isEvent);
    return customer;
}

void CustomerFactory::AdoptCustomer(CustomerController& customer, SeatController& seat) {
    activeCustomers.emplace_back(customer);
    std::erase(freeSeats, engine::Ref(seat));
}

// Releasing a seat twice is harmless; a second entry would let two customers be sent to it.
void CustomerFactory::ReleaseSeat(SeatController& seat) {
    if (std::ranges::count(freeSeats, engine::Ref(seat)) == 0) freeSeats.emplace_back(seat);
}

void CustomerFactory::DisposeCustomer(CustomerController& customer) {
    customersPool.emplace_back(customer);
    std::erase(activeCustomers, engine::Ref(customer));
}

bool CustomerFactory::CheckFood(int foodId) const {
    return std::ranges::any_of(activeCustomers, [foodId](const auto& customer) { return customer->CheckFood(foodId); });
}

// Sorts the member itself, so ActiveCustomers() changes order too. Equal times keep their order.
void CustomerFactory::SortByPatience() {
    std::ranges::stable_sort(activeCustomers, {}, [](const auto& customer) { return customer->RemainTime(); });
}

void CustomerFactory::ServeFood(Food& food) {
    SortByPatience();
    for (const auto& customer : activeCustomers) {
        // Returning at once matters: a customer that disposes of itself while being served changes
        // the list under this loop.
        if (customer->CheckFood(food.FoodId())) return customer->ServeFood(food);
    }
}

CustomerController* CustomerFactory::GetCustomerHasShortestWaitime() {
    SortByPatience();
    const auto waiting = std::ranges::find_if(activeCustomers, [](const auto& each) { return each->IsWaiting(); });
    return waiting == activeCustomers.end() ? nullptr : waiting->Get();
}

// Clearing `isViolate` allows one new violation message for this pudding.
void CustomerFactory::OnPuddingActive() {
    isViolate = false;
    isPuddingActive = true;
    for (const auto& customer : activeCustomers) customer->OnPuddingActive();
}

void CustomerFactory::OnPuddingDeactive() {
    isPuddingActive = false;
    for (const auto& customer : activeCustomers) customer->OnPuddingDeactive();
}

// The exchange lets the first call through and silences the rest until OnPuddingActive resets the
// flag.
void CustomerFactory::SendMessageOnCondition3Violate(engine::Vec2 customerPosstion) {
    if (std::exchange(isViolate, true)) return;
    core::AudioController::Instance().Vibrate();
    core::MessageManager::Instance().SendMessage(
        {core::CookingMessageType::OnConditionViolate, {int(CurrentLevel().ConditionType()), customerPosstion}});
}

}  // namespace level
