/*
 * Builds the stations whose cooked item goes onto a dish already on a plate: HandOn() passes
 * foodId as an ingredient, and the burnable cycle empties the station only if a plate accepted it.
 */
#include "kitchen/stations/add_on_stations.h"

#include "kitchen/plates.h"

namespace kitchen {

namespace {

constexpr BurnRules GRILL_PORK{.raisesViolation = false};
constexpr BurnRules SAUSAGE{
    .cues = {.empty = {}}, .raisesViolation = false, .instantCookEffect = {engine::Units(0, 0.4f)}};

}  // namespace

bool AddOnMachine::HandOn() {
    return AddToFirstPlate(plates, foodId);
}

GrillPorkMachine::GrillPorkMachine(StationSetup setup) : AddOnMachine(std::move(setup), GRILL_PORK) {}

SausageMachine::SausageMachine(const StationSetup& setup) : AddOnMachine(setup, SAUSAGE), checkSkin(setup.checkSkin) {}

void SausageMachine::OnStart() {
    AddOnMachine::OnStart();
    if (checkSkin != 0) view.foods.front()->SetMachineSkin(1);
    Show(Stage::Empty);
}

void SausageMachine::Show(Stage stage) {
    // Set before the base plays its cue, so the item is already visible when cooking starts.
    engine::SetActive(view.foods.front(), stage != Stage::Empty);
    AddOnMachine::Show(stage);
}

}  // namespace kitchen
