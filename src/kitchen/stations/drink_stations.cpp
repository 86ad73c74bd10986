/*
 * Keeps drinks ready in a loop of pouring, waiting and serving. `OnUpdate` drives it through
 * `state`, calling `Wait` on the frames after a pour has ended, and a serve closes the loop
 * through `PourAgain`. The water station makes its drink at the moment of serving, while the wine
 * station holds up to one glass for each level.
 */
#include "kitchen/stations/drink_stations.h"

#include "kitchen/plates.h"
#include "level/dishes/food_factory.h"

namespace kitchen {

void DrinkMachine::OnStart() {
    UnburnableMachine::OnStart();
    Start(StartFirstPour());
}

engine::Sequence DrinkMachine::StartFirstPour() {
    // The delay lets the `OnStart` of a derived class finish first: the wine station reads its
    // level only after this one returns.
    co_await engine::NextFrame();
    FillIngredent();
}

bool DrinkMachine::FillIngredent() {
    if (state != MachineStates::Standby) return false;
    StartWork({}, false);  // it pours again by itself after every serve, which has a sound of its own
    Play({"lv1", true});
    return true;
}

void DrinkMachine::PourAgain() {
    state = MachineStates::Standby;
    FillIngredent();
}

void DrinkMachine::OnUpdate() {
    if (!isPlaying) {
        PauseAnimation();
    } else if (state == MachineStates::Completed) {
        Wait();
    } else if (state == MachineStates::Working && CountDownWork()) {
        state = MachineStates::Completed;
        HideClock();
        Play({"lv4", false});
        PlaySfx(sfx::COMPLETE);
    }
}

bool WaterMachine::ServeFood() {
    if (!isPlaying || state != MachineStates::Completed || !IsOrdered(foodId)) return false;
    if (!ServeNewDish(foodId, *view.spots.front())) return false;
    PlaySfx(sfx::SERVE);
    PourAgain();
    return true;
}

void WaterMachine::Wait() {
    if (IsActive(Booster::AutoServe) && ServeFood()) ShowAutoServe();
}

void WineMachine::OnStart() {
    DrinkMachine::OnStart();
    machineLevel = upgrades.MachineLevel(id);
}

bool WineMachine::IsFilling(int spot) const {
    return state != MachineStates::Standby && spot < machineLevel && !foods[spot];
}

int WineMachine::GlassCount() const {
    return int(std::ranges::count_if(foods, [](const auto& glass) { return bool(glass); }));
}

bool WineMachine::ServeFood() {
    const auto glass = std::ranges::find_if(foods, [](const auto& each) { return bool(each); });
    // `Completed` is not required: a glass left from an earlier pour can be served while the next
    // is running, and that pour then starts over.
    if (!isPlaying || !IsOrdered(foodId) || glass == foods.end()) return false;
    if ((*glass)->OnClick()) {
        PlaySfx(sfx::SERVE);
        *glass = nullptr;
    }
    PourAgain();
    return true;
}

void WineMachine::Wait() {
    for (int i = 0; i < machineLevel; ++i) {
        // Glasses still held are kept and only the gaps are filled. `machineLevel` must not exceed
        // the size of `foods`.
        if (!foods[i]) foods[i] = level::FoodFactory::Instance().SpawnFoodById(foodId, *view.spots.at(i));
        if (IsActive(Booster::AutoServe) && ServeFood()) ShowAutoServe();
    }
    Play({"idle", false});
}

}  // namespace kitchen
