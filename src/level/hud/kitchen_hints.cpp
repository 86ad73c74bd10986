/*
 * Marks upgraded kitchen parts shortly after a level opens, and points a hand at a useful tap when
 * the player has been idle. DelayFindObject fills the kitchen lists once, three seconds in, and
 * both the sparkles and the hints work from that snapshot. ShowHand runs each frame and asks the
 * finders in order of urgency: serve what is ready, add a topping, then cook. A press anywhere
 * hides the hand and restarts the idle clock.
 */
#include "level/hud/kitchen_hints.h"

#include <algorithm>

#include "core/data/data_controller.h"
#include "engine/input.h"
#include "level/customers/customer_controller.h"
#include "level/customers/customer_factory.h"
#include "level/dishes/food.h"
#include "level/dishes/product.h"
#include "level/game_controller.h"
#include "level/hud/instruction_controller.h"

namespace level {
namespace {

constexpr double IDLE_SECONDS = 8;
constexpr int LAST_HINTED_CHAPTER = 4;
constexpr core::LevelId FIRST_LEVEL{1, 1}, SECOND_LEVEL{1, 2};
constexpr const char* TAP = "click";
constexpr const char* DOUBLE_TAP = "click_2";

// Skips empty references and gives the first match in list order, or null. The survey's sorting
// therefore decides which of several equal parts is pointed at.
template <class Part, class Test>
const Part* FirstOf(const std::vector<engine::Ref<Part>>& parts, Test test) {
    const auto found = std::ranges::find_if(parts, [&test](const auto& part) { return part && test(*part); });
    return found == parts.end() ? nullptr : found->Get();
}

}  // namespace

void KitchenHints::OnCreate() {
    instructionController = GetObject().AddChild("hint_hand").Add<InstructionController>();
    engine::GetInput().onAnyPress.Connect(*this, [this](engine::Vec2) {
        instructionTime = engine::Time().game;
        instructionController->TurnOff();
    });
}

void KitchenHints::OnStart() {
    // Starts the idle clock with the level, so the hand cannot come before 8 seconds have passed
    // without a press.
    instructionTime = engine::Time().game;
    Start(DelayFindObject());
}

engine::Sequence KitchenHints::DelayFindObject() {
    co_await engine::Seconds(3);  // by then the kitchen has put away what is still locked
    kitchen = KitchenSurvey::Take();
    co_await engine::Seconds(2);
    CheckAndShowEffectUpgrade();
}

void KitchenHints::CheckAndShowEffectUpgrade() const {
    core::DataUpgrade& upgrades = core::Data().DataUpgrade();
    if (!GameController::Instance().IsTut() && !core::Data().IsFirstLevelRes()) {
        kitchen.SetEffecLsfHolderUpgrade(upgrades.listUpgrade);
        kitchen.SetEffecTopingUpgrade(upgrades.listUpgrade);
        kitchen.SetEffecMachineUpgrade(upgrades.listUpgrade);
        kitchen.SetEffectPlatesUpgrade(upgrades.listUpgrade);
    }
    // Runs whether or not the sparkles were shown, and has to stay after the last use of
    // listUpgrade.
    upgrades.ResetData();
}

void KitchenHints::ShowHand() {
    // A finished or stopped game takes down a hand that is already showing, so this test comes
    // before the one that leaves a visible hand alone.
    if (GameController::Instance().IsEndGame() || engine::Time().scale == 0) return instructionController->TurnOff();
    // A visible hand keeps its target even if the kitchen changes; a new one is chosen only after
    // it has been turned off.
    if (core::Data().currentChapter > LAST_HINTED_CHAPTER || instructionController->State() == HandState::TurnOn)
        return;
    if (engine::Time().game - instructionTime < IDLE_SECONDS) return;
    auto hint = CanShowTutHandLevel_1();
    if (!hint) hint = CanEnableInstructionHand();
    if (hint) instructionController->Init(hint->target->WorldPosition(), hint->animation);
}

// Gives nothing once level 1-1 is passed. The general hints start only after 1-2 is passed, so no
// hand appears between the two.
std::optional<KitchenHints::Hint> KitchenHints::CanShowTutHandLevel_1() const {
    if (FIRST_LEVEL.IsPassed() || kitchen.holders.empty()) return std::nullopt;
    return Hint{&ObjectOf(*kitchen.holders.front()), TAP};
}

std::optional<KitchenHints::Hint> KitchenHints::CanEnableInstructionHand() const {
    if (GameController::Instance().IsTut() || !SECOND_LEVEL.IsPassed()) return std::nullopt;

    if (const auto hint = FindDishToServe()) return hint;
    // Customers and their orders are tried in turn, and the first order with a possible step wins.
    // One that cannot be advanced now does not block the next.
    for (const auto& customer : CustomerFactory::Instance().ActiveCustomers()) {
        for (const auto& order : customer->ActiveProducts()) {
            if (const auto hint = FindStepToward(*order)) return hint;
        }
    }
    return std::nullopt;
}

std::optional<KitchenHints::Hint> KitchenHints::FindDishToServe() const {
    const auto& customers = CustomerFactory::Instance();
    const Plate* plate = FirstOf(kitchen.plates, [&customers](const Plate& each) {
        return each.ActiveFood() && customers.CheckFood(each.ActiveFood()->FoodId());
    });
    if (plate) return Hint{&ObjectOf(*plate), TAP};

    // Looks for a finished machine whose food some customer wants and no holder supplies. Food
    // that starts from a holder is left to FindStepToward, which checks for a free plate before it
    // points at the machine.
    const Station* machine = FirstOf(kitchen.machines, [&](const Station& each) {
        const auto feedsIt = [&each](const Holder& holder) { return holder.IngredientId() == each.FoodId(); };
        return each.State() == MachineStates::Completed && !FirstOf(kitchen.holders, feedsIt) &&
               customers.CheckFood(each.FoodId());
    });
    if (machine) return Hint{&ObjectOf(*machine), TAP};
    return std::nullopt;
}

std::optional<KitchenHints::Hint> KitchenHints::FindStepToward(const Product& order) const {
    // The first ingredient is treated as the base of the dish, so an order must have at least one.
    const int base = order.IngredientIds().front();
    for (const auto& plate : kitchen.plates) {
        const Food* dish = plate->ActiveFood();
        if (!dish || dish->IngredientIds().front() != base) continue;
        // Relies on a food's id growing by the id of each added ingredient. If the order is 110
        // and the dish 100, the topping with id 10 is pointed at. When two toppings are missing,
        // the difference is their sum and usually matches none, so the search goes on.
        const int missing = order.FoodId() - dish->FoodId();
        if (auto* topping =
                FirstOf(kitchen.toppings, [=](const Topping& each) { return each.IngredientId() == missing; })) {
            return Hint{&ObjectOf(*topping), TAP};
        }
    }
    // Cooked food needs somewhere to go, so without a free plate no cooking step is suggested.
    const bool hasEmptyPlate = FirstOf(kitchen.plates, [](const Plate& plate) { return !plate.ActiveFood(); });
    return hasEmptyPlate ? FindWayToCook(base) : std::nullopt;
}

// Taking finished food comes first, then starting a new portion, which needs both an active holder
// and a machine on standby. A burned machine is pointed at last, with a double tap, so it is left
// alone while another can cook. Food still cooking gives no hint.
std::optional<KitchenHints::Hint> KitchenHints::FindWayToCook(int base) const {
    const auto machineIn = [this, base](MachineStates state) {
        return FirstOf(kitchen.machines,
                       [=](const Station& each) { return each.FoodId() == base && each.State() == state; });
    };
    if (const Station* done = machineIn(MachineStates::Completed)) return Hint{&ObjectOf(*done), TAP};

    const Holder* holder = FirstOf(kitchen.holders, [base](const Holder& each) {
        return each.IngredientId() == base && ObjectOf(each).IsActive();
    });
    if (holder && machineIn(MachineStates::Standby)) return Hint{&ObjectOf(*holder), TAP};

    if (const Station* burned = machineIn(MachineStates::Burned)) return Hint{&ObjectOf(*burned), DOUBLE_TAP};
    return std::nullopt;
}

}  // namespace level
