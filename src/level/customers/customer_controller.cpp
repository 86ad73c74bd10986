/*
 * Runs a customer's visit as a chain of sequences, in which Act awaits the walk in, the waiting
 * and the leaving in turn. Dishes come in through ServeFood, whose own sequence runs beside the
 * waiting one. The two meet in foodOrders and remainTime, as waiting ends when either runs out.
 * foodOrders holds what is still owed and loses a dish as soon as it is served, while
 * activeProducts holds the icons on show. Boosters act through remainTime and the pudding flag,
 * and StopCustomer cuts the chain short by starting Leave itself.
 */
#include "level/customers/customer_controller.h"

#include <algorithm>

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/saturating.h"
#include "core/effects/prop_factory.h"
#include "core/message_manager.h"
#include "core/pref_keys.h"
#include "core/task_ids.h"
#include "engine/random.h"
#include "level/boosters/ice_cream_item.h"
#include "level/customers/customer_animation_controller.h"
#include "level/customers/customer_effects.h"
#include "level/customers/customer_factory.h"
#include "level/customers/dish_achievements.h"
#include "level/customers/seat_controller.h"
#include "level/dishes/food.h"
#include "level/dishes/product.h"
#include "level/event_progress.h"
#include "level/game_controller.h"
#include "level/hud/combo_bar_controller.h"
#include "level/hud/level_hud.h"
#include "level/level_scene.h"
#include "platform/preferences.h"

namespace level {
namespace {

namespace clip = customer_clip;
using core::CookingMessageType;
using core::PropFactory;
using core::TypeEvent2Day;
using engine::Ease;
using engine::Seconds;
using engine::Sequence;
using engine::Units;
using engine::Vec2;

constexpr float TUTORIAL_SPEED = 2.75f, TUTORIAL_PATIENCE = 30;
/// Served with more than this share of patience left, a customer gives a heart; below it, ice cream steps in.
constexpr float CONTENT_SHARE = 0.5f;
/// The share of patience that each dish of a longer order gives back.
constexpr float REFILL_SHARE = 0.2f;
/// Nobody walks out of the first restaurant's first levels until they have been won.
constexpr int GENTLE_LEVELS = 5;
// Seconds, not a share: the floor that keeps remainTime above 0, and so the loop in Waiting alive,
// while customers may not leave.
constexpr float LAST_PATIENCE = 0.1f;
constexpr float ARRIVAL_DISTANCE = 0.1f * engine::UNIT;
/// Walkers pass behind those who are seated.
constexpr float WALKING_Z = layout::CUSTOMER_Z + 5;
constexpr Vec2 PAY_OFFSET = Units(0, 1), HEAD_OFFSET = Units(0, 2), LIFT = Units(0, 0.2f);

GameController& Game() {
    return GameController::Instance();
}

bool ObjectiveIs(Objective objective) {
    return Game().Goal().objectiveType == objective;
}

void Send(const core::Message& message) {
    core::MessageManager::Instance().SendMessage(message);
}

engine::Action UpdateObjective() {
    LevelHud& hud = LevelHud::Instance();
    return hud.Guarded([&hud] { hud.ScaleObjecttiveIcon(); });
}

void FlyEventToken(TypeEvent2Day type, int value, Vec2 from) {
    LevelHud& hud = LevelHud::Instance();
    PropFactory::Instance().SpawnDishPropEvent2Day(type, value, from, hud.GetTranformIconByID(type),
                                                   hud.Guarded([&hud] {
                                                       hud.ScaleObjecttiveIcon();
                                                       hud.UpdateTxtEvent2Day();
                                                   }));
}

}  // namespace

bool CustomerController::HasUnlock(int customerId) {
    // Ids below the limit pass without a lookup: 309999 is free to use, while 310000 depends on
    // the player's data.
    return customerId < minEventPassCustomerId || core::Data().HasUnlockCustomerSkin(customerId);
}

void CustomerController::OnCreate() {
    animationController = GetObject().Add<CustomerAnimationController>(customerId);
}

void CustomerController::Init(engine::Object& spawnPos, engine::Object& exitPos, SeatController& target,
                              std::vector<int> foods, bool isPuddingActive, bool isEventLevel) {
    currentSeat = target;
    exitTarget = exitPos;
    foodOrders = std::move(foods);
    isEvent = isEventLevel;
    waitTimePercent = 1;
    waitTime = float(CurrentLevel().GetCustomerWaitTime());
    speed = CurrentLevel().GetCustomerSpeed();
    GetObject().SetWorldPosition(spawnPos.WorldPosition());
    GetObject().SetActive(true);
    // Has to follow the assignment of waitTime, which the pudding copies into remainTime. The flag
    // it sets also stops the drain once the customer is seated, unless the pudding has ended by
    // then.
    if (isPuddingActive) OnPuddingActive();
    Start(Act());
}

// Only stores the settings and makes the object transparent; OnStart recognises isTut, fades it in
// and starts the visit. The patience is a share, so 0.4 gives 12 of the 30 seconds.
void CustomerController::InitForTutorial(engine::Object& exitPos, SeatController& target, std::vector<int> foods,
                                         float patience, bool isEventLevel) {
    isTut = true;
    currentSeat = target;
    exitTarget = exitPos;
    foodOrders = std::move(foods);
    isEvent = isEventLevel;
    waitTimePercent = patience;
    waitTime = TUTORIAL_PATIENCE;
    speed = TUTORIAL_SPEED;
    GetObject().alpha = 0;
}

void CustomerController::OnStart() {
    if (!isTut) return;
    Tweens().Fade(GetObject(), 1, 0.25f).RealTime();
    // Handed to the factory before the visit starts, because Leave will return both the seat and
    // the customer to it.
    CustomerFactory::Instance().AdoptCustomer(*this, *currentSeat);
    Start(Act());
}

Sequence CustomerController::Act() {
    Sequence arrive = TakeASeat();
    co_await arrive;
    Sequence wait = Waiting();
    co_await wait;
    Sequence leave = Leave();
    co_await leave;
}

Sequence CustomerController::TakeASeat() {
    isLeaving = isWaiting = false;
    GetObject().z = WALKING_Z;
    co_await engine::NextFrame();

    animationController->SetSkeletonState(exitTarget->WorldPosition().x < 0);
    animationController->PlayAnimation(clip::MOVE);
    Sequence walk = MoveToTarget(currentSeat->GetObject().WorldPosition());
    co_await walk;

    GetObject().z = layout::CUSTOMER_Z;
    currentSeat->OpenBoard(int(foodOrders.size()));
    currentSeat->ShowHeart(ObjectiveIs(Objective::Hearts));
    if (ObjectiveIs(Objective::Hearts)) Send({CookingMessageType::HeartGoal, {currentSeat->HeartPosition()}});
    // Init sets the share to 1, so the uneasy opening is for tutorial customers that start below
    // half.
    animationController->PlayAnimation(waitTimePercent < CONTENT_SHARE ? clip::DISCOMFORT : clip::IDLE);
    if (core::Data().customerPercent >= engine::Random().Range(0, 100)) animationController->PlayAppearAudioClip();
    co_await Seconds(0.3);

    // Patience is set only now, after the walk. Until isWaiting is true, CheckFood turns down
    // every dish.
    remainTime = waitTime * waitTimePercent;
    isWaiting = true;
    ShowOrder();
}

void CustomerController::ShowOrder() {
    const int count = int(foodOrders.size());
    for (int i = 0; i < count; ++i) {
        engine::Object& slot = currentSeat->GetProductPos(i, count);
        Product* icon = ProductFactory::Instance().SpawnProductById(foodOrders[i], slot.WorldPosition(), slot);
        // A dish without an icon is skipped here but stays in foodOrders, so there can be fewer
        // icons than orders. _ServeFood allows for that.
        if (!icon) continue;
        icon->GetObject().Get<FoodAnimatorController>()->Play(FoodAnimatorController::APPEAR);
        activeProducts.emplace_back(icon);
        Send({CookingMessageType::OnFoodOrder, {foodOrders[i], slot.WorldPosition()}});
    }
}

// Moves before it tests, so even a customer already in place spends one frame here. The step
// follows the frame time: speed 2 and a frame of 0.02 seconds give 0.04 units. Arrival is judged
// by the horizontal distance alone.
Sequence CustomerController::MoveToTarget(Vec2 target) {
    do {
        GetObject().SetWorldPosition(
            engine::MoveTowards(Position(), target, speed * engine::UNIT * engine::Time().delta));
        co_await engine::NextFrame();
    } while (std::abs(Position().x - target.x) > ARRIVAL_DISTANCE);
}

Sequence CustomerController::Waiting() {
    const LevelGoal& goal = Game().Goal();
    // In chapter 1, level 3 without stars, nobody walks out. A first star, level 6 or another
    // chapter ends that protection.
    const bool canCustomerLeave = goal.chapter != 1 || goal.id > GENTLE_LEVELS || goal.stars > 0;
    // Both conditions are read afresh on each frame, since a serving can remove orders while this
    // sequence is suspended.
    while (remainTime > 0 && !foodOrders.empty()) {
        UpdatePatience(canCustomerLeave);
        co_await engine::NextFrame();
    }
    // Running out of time leaves nothing above half, so it earns no heart. Of 15 seconds, 8 left
    // earns one and 7.5 does not.
    if (remainTime / waitTime > CONTENT_SHARE) GiveHeart();
}

void CustomerController::UpdatePatience(bool canCustomerLeave) {
    if (!isUnderPuddingEffect) remainTime -= engine::Time().delta;
    // Applied after the drain, so the ratio below already uses the raised value.
    if (!canCustomerLeave) remainTime = std::max(remainTime, LAST_PATIENCE);

    const float ratio = remainTime / waitTime;
    currentSeat->UpdateWaitBar(ratio);
    // Set on every update because a refill can lift the share over half again and bring the heart
    // back.
    currentSeat->ShowHeart(ratio >= CONTENT_SHARE && ObjectiveIs(Objective::Hearts));
    animationController->UpdateWaitingAnimation(ratio);
    // The flag is cleared by the attempt itself, whether or not an ice cream was used, so a
    // refusal is not repeated on every frame. Above half the exchange is not evaluated and the
    // flag stays as it is.
    if (ratio < CONTENT_SHARE && std::exchange(canUseIceCream, false)) {
        if (auto* iceCream = engine::Find<IceCreamItem>()) iceCream->CanUseIceCreamToCustomer(*this);
    }
}

void CustomerController::GiveHeart() {
    // The game is told of the heart whatever the objective; the flight to the icon belongs to
    // heart levels only.
    Game().OnCustomerGiveHeart();
    if (!ObjectiveIs(Objective::Hearts)) return;

    currentSeat->ShowHeart(false);
    PropFactory::Instance().SpawnHeart(1, currentSeat->HeartPosition(), LevelHud::Instance().ObjectiveIcon(),
                                       UpdateObjective());
    if (platform::Prefs().GetInt(core::pref::HAS_SHOW_COLLECT_HEART) == 1 &&
        !core::Event2DayDataManager::Instance().HasDoneEventByID(TypeEvent2Day::CollectHeart)) {
        FlyEventToken(TypeEvent2Day::CollectHeart, 1, Position() + PAY_OFFSET);
    }
}

bool CustomerController::CheckFood(int foodId) const {
    return isWaiting && std::ranges::count(foodOrders, foodId) > 0;
}

Product* CustomerController::GetFirstProductOrder() const {
    return activeProducts.empty() ? nullptr : activeProducts.front().Get();
}

void CustomerController::ServeFood(Food& food) {
    // The dish goes back to its pool at once, so the serving works on copies.
    const bool isDoubled = core::LevelDataController::Instance().CheckItemActive(core::ItemType::Double_Coin);
    // With the double coin booster a dish worth 20 pays 40.
    const int value = food.GetFoodValue(isEvent);
    Start(_ServeFood({food.FoodId(), food.IngredientIds()}, isDoubled ? core::SaturatedSum(value, value) : value,
                     food.GetObject().WorldPosition()));
}

Sequence CustomerController::_ServeFood(FoodBase dish, int foodValue, Vec2 dishPosition) {
    Send({CookingMessageType::OnFoodServed});
    // Removes a single match, so two orders of the same dish take two servings. It happens before
    // the first wait, so CheckFood cannot accept another dish for this order while the first is
    // still flying.
    if (const auto order = std::ranges::find(foodOrders, dish.foodId); order != foodOrders.end())
        foodOrders.erase(order);
    Game().IncreaseGold(foodValue, false);

    // Without a matching icon the flight and its effects are skipped, but the gold above and
    // FinishServing still apply.
    if (Product* servedProduct = TakeProduct(dish.foodId)) {
        // Counts this dish in, so a bar at 3 shows 4. The number is fixed before the flight, so
        // dishes served in the meantime do not alter it.
        const int combo = ComboBarController::Instance().Combo() + 1;
        Game().OnFoodServed(dish.foodId);
        // The icon is disposed when its flight ends, so its slot is remembered for the effects
        // that follow.
        const engine::Ref<engine::Object> slot = servedProduct->GetObject().Parent();
        co_await Seconds(FlyIntoOrder(*servedProduct, dishPosition));

        animationController->PlayAnimation(clip::HAPPY);
        SparkleAt(*slot);
        currentSeat->FitBoard(int(activeProducts.size()));
        ComboBarController::Instance().SpawnComboEffect(currentSeat->TopSlotPosition() + LIFT, combo);
        if (ObjectiveIs(Objective::Dishes)) {
            PropFactory::Instance().SpawnDish(dish.foodId, slot->WorldPosition(), LevelHud::Instance().ObjectiveIcon(),
                                              UpdateObjective());
        }
    }
    FinishServing(dish, foodValue);
}

// Takes the icon off the list without disposing it, which falls to the caller; FlyIntoOrder does
// so once the icon has shrunk. Null when no icon shows this dish.
Product* CustomerController::TakeProduct(int foodId) {
    const auto found = std::ranges::find_if(activeProducts, [foodId](auto& icon) { return icon->FoodId() == foodId; });
    if (found == activeProducts.end()) return nullptr;
    Product* product = found->Get();
    activeProducts.erase(found);
    return product;
}

float CustomerController::FlyIntoOrder(Product& servedProduct, Vec2 dishPosition) {
    constexpr float FLIGHT_SPEED = 10 * engine::UNIT, SHORTEST = 0.15f, LONGEST = 0.23f, END_SCALE = 0.25f;
    engine::Object& ordered = servedProduct.GetObject();
    const Vec2 target = ordered.WorldPosition();
    // A distance of 2 units takes 0.2 seconds. One unit would take 0.1 and is raised to 0.15, and
    // five would take 0.5 and are cut to 0.23.
    const float duration = std::clamp(engine::Distance(dishPosition, target) / FLIGHT_SPEED, SHORTEST, LONGEST);

    // A second icon of the same dish flies from the served plate onto the ordered one. Both shrink
    // together and are disposed at the end, so the caller must not touch servedProduct after the
    // returned time.
    Product* flying =
        ProductFactory::Instance().SpawnProductById(servedProduct.FoodId(), dishPosition + LIFT, *ordered.Parent());
    Tweens().MoveWorld(flying->GetObject(), target, duration).Eased(Ease::InQuad);
    for (Product* icon : {&servedProduct, flying}) {
        Tweens().Scale(icon->GetObject(), END_SCALE, duration).Eased(Ease::InQuint).OnComplete([icon] {
            icon->Dispose();
        });
    }
    return duration;
}

void CustomerController::FinishServing(const FoodBase& dish, int foodValue) {
    // With 15 seconds in all, 5 left become 8, while 14 are capped at 15. The last dish refills
    // nothing.
    if (!foodOrders.empty()) remainTime = std::min(remainTime + REFILL_SHARE * waitTime, waitTime);
    const int count = int(activeProducts.size());
    // Slot positions depend on the number of icons, so the remaining ones are spread anew after
    // each serving.
    for (int i = 0; i < count; ++i) activeProducts[i]->SetParent(currentSeat->GetProductPos(i, count));

    const Vec2 purse = Position() + PAY_OFFSET;
    PropFactory::Target target = ObjectiveIs(Objective::Gold) ? &LevelHud::Instance().ObjectiveIcon() : nullptr;
    PropFactory::Instance().SpawnCoin(foodValue, purse, target, UpdateObjective());
    ShowPayment(GetObject(), foodValue);
    // Only the first ingredient counts towards progress. The test is needed because front() on an
    // empty list is undefined.
    if (!dish.ingredientIds.empty()) SetProgressFoodByIdFood(dish.ingredientIds.front());
    core::Data().SetProgressDailyTask(core::DailyTaskId::ServeDishes, 1);
    SpawnPropEvent(foodValue);
}

void CustomerController::SpawnPropEvent(int foodValue) const {
    for (auto type : {TypeEvent2Day::SuperChef, TypeEvent2Day::OrangeHarvest}) {
        if (events::Counts(type, Game().Goal())) FlyEventToken(type, foodValue, Position() + PAY_OFFSET);
    }
}

void CustomerController::StopCustomer() {
    // A second Leave would release the seat and report the customer to the game twice.
    if (isLeaving) return;
    remainTime = 0;
    // Ends Act wherever it stands, which is why Leave is started here on its own.
    StopAllSequences();
    Start(Leave());
}

Sequence CustomerController::Leave() {
    // Both flags change before the first wait, so from here on CheckFood turns dishes down and
    // StopCustomer does nothing.
    isWaiting = false;
    isLeaving = true;
    CustomerFactory::Instance().ReleaseSeat(*currentSeat);

    // Judged by the orders and not by the time: a customer whose last dish is still in flight as
    // patience ends counts as happy.
    const bool isCustomerHappy = foodOrders.empty();
    if (isCustomerHappy) {
        animationController->PlayHappyAudioClip();
        Send({CookingMessageType::OnOrderCompleted});
        co_await Seconds(0.5);
        currentSeat->ShowTick();
        co_await Seconds(0.5);
    } else if (Game().IsPlaying() && !Game().IsCheat()) {
        // Reached only during play and without the cheat flag, so a customer sent home after play
        // has ended is not counted as unserved.
        if (Game().Goal().condition == Condition::NoUnserved) {
            CustomerFactory::Instance().SendMessageOnCondition3Violate(Position() + HEAD_OFFSET);
        }
        Game().OnCustomerUnserved();
        PuffOfAnger(GetObject());
    }

    // The member is emptied before the icons are disposed, so GetFirstProductOrder returns null
    // and not an icon that is gone.
    for (const auto& icon : std::exchange(activeProducts, {})) icon->Dispose();
    // Reported for happy and unserved customers alike.
    Game().OnCustomerServed();
    currentSeat->CloseBoard();
    co_await Seconds(1);

    currentSeat->HideBoard();
    GetObject().z = WALKING_Z;
    animationController->PlayAnimation(isCustomerHappy ? clip::HAPPY_OUT : clip::MOVE);
    Sequence walk = MoveToTarget(exitTarget->WorldPosition());
    co_await walk;

    Game().OnCustomerLeave();
    // Init can set the pudding flag but does not clear it. Left on, it would stop the drain of
    // patience on a later visit too.
    OnPuddingDeactive();
    CustomerFactory::Instance().DisposeCustomer(*this);
    GetObject().SetActive(false);
}

void CustomerController::OnPuddingActive() {
    // A further pudding refills the patience without adding a second frost.
    if (!puddingEffect) puddingEffect = AddFrost(GetObject(), HEAD_OFFSET);
    remainTime = waitTime;
    isUnderPuddingEffect = true;
}

void CustomerController::OnPuddingDeactive() {
    // The reference is emptied as the frost is destroyed, so calling this again, or without any
    // pudding as Leave may do, is harmless.
    if (puddingEffect) std::exchange(puddingEffect, nullptr)->Destroy();
    isUnderPuddingEffect = false;
}

void CustomerController::OnIceCreamActive() {
    // The ice cream takes effect after a delay, in which the customer may have turned to go; its
    // leaving clip is then kept.
    if (!isLeaving) animationController->PlayAnimation(clip::HAPPY);
    // Allows one more attempt the next time the share falls below half.
    canUseIceCream = true;
    remainTime = waitTime;
}

void CustomerController::OnUseSecondChance() {
    // Reads the level's own wait time again, so a tutorial customer's 30 seconds are replaced as
    // well.
    remainTime = waitTime = float(CurrentLevel().GetCustomerWaitTime());
    isLeaving = false;
    isWaiting = true;
}

}  // namespace level
