/*
 * Puts the bases of dishes on plates, either one for each tap or in a loop that looks for a ready
 * plate by itself. In the loop, the base seen flying is only a picture: `AutoGiveBun` stores the
 * real one by a timer, and the picture is disposed of when its own flight ends.
 */
#include "kitchen/stations/dispensers.h"

#include "kitchen/plates.h"
#include "level/dishes/food_factory.h"

namespace kitchen {

void Dispenser::OnStart() {
    isIngredientUnlocked = upgrades.IsIngredientUnlocked(foodId);
    view.tray.Show(isIngredientUnlocked, upgrades.IngredientLevel(foodId));
}

bool Dispenser::ServeFood() {
    return StoreOnFirstPlate(plates, foodId);
}

void BunMachine::OnSelect() {
    if (!isPlaying || !isIngredientUnlocked) return;
    Pulse();
    view.tray.ingredient.image->tint = PRESSED_TINT;
    PlaySfx(sfx::PICK);
    // The result is ignored, so the press shows and sounds even when no plate is free.
    ServeFood();
}

void AutomaticDispenser::OnSelect() {
    Pulse();
    PlaySfx(sfx::PICK);
}

void AutomaticDispenser::OnUpdate() {
    if (!giveRun.IsRunning()) giveRun = Start(AutoGiveBun());
}

// A run that finds a plate takes 0.3 + 0.2 + 0.15 = 0.65 seconds for the pizza holder, whose base
// is stored 0.1 seconds before the 0.4-second flight ends.
engine::Sequence AutomaticDispenser::AutoGiveBun() {
    const int index = FirstReadyPlate(plates);
    if (index != NO_PLATE) {
        TweenGiveBun(index);
        co_await engine::Seconds(landingSeconds);
        plates[index]->StoreCookedFood(foodId);
        if (restSeconds > 0) co_await engine::Seconds(restSeconds);
    }
    co_await engine::Seconds(SCAN_SECONDS);
}

void AutomaticDispenser::TweenGiveBun(int plateIndex) {
    const engine::Ref base = level::FoodFactory::Instance().SpawnFoodById(foodId, GetObject());
    if (!base) return;
    engine::Object& picture = base->GetObject();
    const float restingZ = std::exchange(picture.z, FLIGHT_Z);
    OnTakeOff(picture, plateIndex);
    Tweens()
        .MoveWorld(picture, level::ObjectOf(*plates[plateIndex]).WorldPosition(), FLIGHT_SECONDS)
        .Eased(engine::Ease::OutQuint)
        .OnComplete([base, restingZ] {
            // The scaling begun in `OnTakeOff` may still be running on this object; it is stopped,
            // and the depth restored, before the food is given up for reuse.
            engine::KillTweensOf(base->GetObject());
            base->GetObject().z = restingZ;
            base->DisposeFood();
        });
}

void BunMachine16::OnTakeOff(engine::Object& base, int plateIndex) {
    constexpr std::array SIZE_BY_PLATE{1.1f, 0.9f, 0.75f};
    if (isPlaying && isIngredientUnlocked) Pulse();
    const float size = plateIndex < std::ssize(SIZE_BY_PLATE) ? SIZE_BY_PLATE[plateIndex] : 1;
    Tweens().Scale(base, size, FLIGHT_SECONDS).Eased(engine::Ease::OutQuint);
}

void IngredientsPizzaHolder::OnStart() {
    view.tray.Show(true, upgrades.IngredientLevel(foodId));
}

void IngredientsPizzaHolder::PizzaHolderTut() {
    plates.front()->StoreCookedFood(foodId);
}

}  // namespace kitchen
