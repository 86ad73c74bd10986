/*
 * Moves dishes between stations, plates and customers. The free functions scan a list of plates in
 * order on behalf of stations, while FoodPlate keeps one dish in activeFood and gives it away on a
 * tap or, with the auto-serve booster, from OnUpdate(). A null activeFood is what makes a shown
 * plate count as ready, so clearing it makes room for the next dish. The yakitori plate departs
 * from this: it keeps its skewers in YakiFoods and leaves activeFood null.
 */
#include "kitchen/plates.h"

#include "level/customers/customer_factory.h"
#include "level/dishes/food_factory.h"

namespace kitchen {

namespace {

level::Food* SpawnAppearing(int foodId, engine::Object& spot) {
    level::Food* food = level::FoodFactory::Instance().SpawnFoodById(foodId, spot);
    if (food) food->Play(level::FoodAnimatorController::APPEAR);
    return food;
}

}  // namespace

int FirstReadyPlate(const Plates& plates) {
    const auto ready = std::ranges::find_if(plates, [](const auto& plate) { return plate->IsReady(); });
    return ready == plates.end() ? NO_PLATE : int(ready - plates.begin());
}

// The shown test comes first, so a hidden plate is never asked to store, and any_of ends the scan
// at the first success: one call uses one plate at most.
bool StoreOnFirstPlate(const Plates& plates, int foodId) {
    return std::ranges::any_of(plates,
                               [&](const auto& plate) { return plate->IsShown() && plate->StoreCookedFood(foodId); });
}

bool AddToFirstPlate(const Plates& plates, int ingredientId) {
    return std::ranges::any_of(
        plates, [&](const auto& plate) { return plate->IsShown() && plate->AddIngredient(ingredientId); });
}

// True means that a dish was found, even when OnClick() returned false and it stayed on its plate.
// Later dishes are not tried in that case.
bool OfferFirstDish(const Plates& plates) {
    const auto filled = std::ranges::find_if(plates, [](const auto& plate) { return plate->ActiveFood(); });
    if (filled == plates.end()) return false;
    if ((*filled)->ActiveFood()->OnClick()) {
        PlaySfx(sfx::SERVE);
        (*filled)->ForgetFood();
    }
    return true;
}

bool ServeNewDish(int foodId, engine::Object& spot) {
    level::Food* dish = level::FoodFactory::Instance().SpawnFoodById(foodId, spot);
    if (!dish) return false;
    level::CustomerFactory::Instance().ServeFood(*dish);
    dish->DisposeFood();
    return true;
}

bool MergeInto(engine::Ref<level::Food>& dish, int ingredientId) {
    // The reference is replaced only by a non-null result, so a refused ingredient leaves it
    // pointing at the old dish.
    level::Food* merged = dish ? dish->MergeFood(ingredientId) : nullptr;
    if (!merged) return false;
    dish = merged;
    merged->Play(level::FoodAnimatorController::APPEAR);
    return true;
}

void FoodPlate::OnCreate() {
    view.tapArea->onSelect.Connect(*this, [this] { OnSelect(); });
}

void FoodPlate::OnStart() {
    SetTappable(ActiveFood());
    view.dish.Show(Upgrades().MachineLevel(id));
}

level::Food* FoodPlate::ActiveFood() const {
    return activeFood.Get();
}

bool FoodPlate::StoreCookedFood(int foodId) {
    if (activeFood) return false;
    activeFood = SpawnAppearing(foodId, *view.spots.front());
    if (!activeFood) return false;
    SetTappable(true);
    PlaySfx(sfx::PLATE);
    return true;
}

bool FoodPlate::AddIngredient(int ingredientId) {
    if (!MergeInto(activeFood, ingredientId)) return false;
    PlaySfx(sfx::PLATE);
    return true;
}

void FoodPlate::ForgetFood() {
    activeFood = nullptr;
}

void FoodPlate::Empty() {
    activeFood = nullptr;
    SetTappable(false);
}

void FoodPlate::ServeFood() {
    // A dish that OnClick() does not give away stays on the plate, which keeps taking taps.
    if (!activeFood || !activeFood->OnClick()) return;
    PlaySfx(sfx::SERVE);
    Empty();
}

void FoodPlate::OnUpdate() {
    if (!activeFood || !IsActive(Booster::AutoServe) || !IsOrdered(activeFood->FoodId())) return;
    level::CustomerFactory::Instance().ServeFood(*activeFood);
    ShowAutoServeEffect(GetObject().WorldPosition());
    // Has to come before Empty(), which drops the reference used here.
    activeFood->DisposeFood();
    PlaySfx(sfx::SERVE);
    Empty();  // a station that is started by a tap may stand behind it
}

void ServePlateController::OnStart() {
    FoodPlate::OnStart();
    originPosition = RestingPlace::Of(GetObject());
}

bool ServePlateController::StoreCookedFood(int foodId) {
    if (!FoodPlate::StoreCookedFood(foodId)) return false;
    // Is not reset when the dish leaves, so FoodId() goes on naming the last one stored.
    idFood = foodId;
    return true;
}

void OrangePlate::OnStart() {
    ServePlateController::OnStart();
    // Comes after the base has asked for the picture of the machine level, and asks for number 1
    // instead.
    view.dish.Show(1);
}

void SodaPlateController::OnStart() {
    FoodPlate::OnStart();
    engine::SetActive(view.dish.image, false);
}

void YakitoriServePlateController::OnStart() {
    ServePlateController::OnStart();
    GetObject().SetActive(upgrades.IsIngredientUnlocked(foodId));
}

// The slot count must not exceed MAX_UPGRADE_LEVEL, the size of YakiFoods. IsReady() holds for
// this plate even when it is full, so the loop itself has to skip filled slots: with two slots and
// one skewer left, one is added and the result is true.
bool YakitoriServePlateController::StoreCookedFood(int dishId) {
    // As many as the grill beside it cooks at once, in the event restaurants by their own upgrades.
    const int slots = upgrades.MachineLevel(idMachine);
    bool stored = false;
    for (int i = 0; i < slots; ++i) {
        if (YakiFoods[i]) continue;
        // Every second position, centred: 2; 1 and 3; or 0, 2 and 4.
        YakiFoods[i] = SpawnAppearing(dishId, *view.spots.at(MAX_UPGRADE_LEVEL - slots + 2 * i));
        stored = stored || YakiFoods[i];
    }
    return stored;
}

void YakitoriServePlateController::ServeFood() {
    // One call gives away one skewer at most; one that is not taken is passed over for the next.
    for (auto& skewer : YakiFoods) {
        if (!skewer || !skewer->OnClick()) continue;
        PlaySfx(sfx::SERVE);
        skewer = nullptr;
        return;
    }
}

int YakitoriServePlateController::SkewerCount() const {
    return int(std::ranges::count_if(YakiFoods, [](const auto& skewer) { return bool(skewer); }));
}

void YakitoriServePlateController::OnUpdate() {
    if (!IsActive(Booster::AutoServe)) return;
    if (std::ranges::none_of(YakiFoods, [](const auto& skewer) { return skewer && IsOrdered(skewer->FoodId()); }))
        return;
    ServeFood();
    ShowAutoServeEffect(GetObject().WorldPosition());
}

}  // namespace kitchen
