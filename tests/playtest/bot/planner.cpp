/*
 * Turns one look at the kitchen into a ranked list of taps. A Planner builds an OrderBoard, adds
 * moves that finish or serve dishes for the waiting orders, then goes through the lines for
 * cooking, plating and clearing. Moves are sorted by purpose and then by urgency, and the caller
 * makes the first one it can reach. The list describes a single moment, so it has to be planned
 * again after each tap.
 */
#include "playtest/bot/planner.h"

#include "kitchen/stations/batch_machine.h"
#include "kitchen/stations/dish_ovens.h"
#include "kitchen/stations/dispensers.h"
#include "kitchen/stations/drink_stations.h"
#include "level/dishes/food.h"
#include "level/game_controller.h"
#include "playtest/bot/order_board.h"

namespace playtest {

using namespace kitchen;

namespace {

using Line = KitchenMap::Line;
using Extra = KitchenMap::Extra;
using Order = OrderBoard::Order;
using Purpose = Move::Purpose;
using enum MachineStates;

// Larger than any urgency worth acting on, it serves as the starting value for a minimum and as
// the rank of moves that no customer is waiting for.
constexpr float NO_HURRY = 1000;

/// Orders that still need something from a line.
struct Need {
    int count = 0;
    float seconds = NO_HURRY;

    // Keeps the shortest patience: orders with 20 and 12 seconds left give a count of 2 and 12
    // seconds.
    void Add(const Order& order) {
        ++count;
        seconds = std::min(seconds, order.patience);
    }
};

/// A line's shown plates, by what they hold.
struct PlateCount {
    int empty = 0;
    int ordered = 0;  ///< will be empty soon
    int spare = 0;
    const DishPlate* leftover = nullptr;  ///< one that nobody wants and that suits only some orders
};

// A station without a lockable slot needs only to be active.
bool IsUsable(const Machine& station) {
    const auto* slot = dynamic_cast<const LockableSlot*>(&station);
    return station.GetObject().IsActive() && (!slot || slot->IsUnlocked());
}

int CountIn(const Line& line, MachineStates state) {
    return int(std::ranges::count_if(
        line.stations, [state](const Machine* station) { return station->State() == state && IsUsable(*station); }));
}

// Finished food still on a station counts as under way, since it will need a plate as much as food
// that is cooking. Burned food does not.
int InTheMaking(const Line& line) {
    return CountIn(line, Working) + CountIn(line, Completed);
}

bool Holds(const DishPlate& plate, int ingredientId) {
    return plate.ActiveFood() && std::ranges::count(plate.ActiveFood()->IngredientIds(), ingredientId) > 0;
}

// Good for one plan: the board is read once in the constructor, and Plan moves the list out.
class Planner {
public:
    // The rescue margin grows with the tap gap, so a slow player reacts earlier: 4.05 seconds at a
    // gap of 0.35, and 6 at a gap of 1.
    Planner(const KitchenMap& map, double tapGap)
        : map(map),
          board(map),
          condition(level::GameController::Instance().Goal().condition),
          rescueSeconds(float(3 + 3 * tapGap)) {}

    // Several moves may be listed for the same thing; that does no harm, as only one is made
    // before the next plan.
    std::vector<Move> Plan() {
        for (const Order& order : board.Orders()) {
            if (order.plate) FinishOnPlate(order);
            if (order.oven && order.oven->State() == Completed) {
                Add(IsAboutToBurn(*order.oven) ? Purpose::Rescue : Purpose::Serve, order.patience,
                    order.oven->GetObject());
            }
        }
        for (const Line& line : map.lines) {
            PlanLine(line);
            ClearBurned(line);
        }
        // Purposes rank in the order that Move::Purpose declares them, and seconds only decide
        // between moves of the same purpose. The sort is stable, so remaining ties keep the order
        // in which they were added, with the least patient customers first.
        std::ranges::stable_sort(moves, {}, [](const Move& move) { return std::pair(move.purpose, move.seconds); });
        return std::move(moves);
    }

private:
    void Add(Purpose purpose, float seconds, const engine::Object& target) {
        moves.push_back({purpose, seconds, &target});
    }

    // The last field marks a double tap. Under NoThrow this adds nothing, so callers need not
    // check the condition themselves.
    void ThrowAway(Purpose purpose, const engine::Object& target) {
        if (MayThrow()) moves.push_back({purpose, NO_HURRY, &target, true});
    }

    bool MayThrow() const { return condition != level::Condition::NoThrow; }
    // Cooking on a guess may end in the bin or burn, so either condition forbids it.
    bool MayWaste() const { return MayThrow() && condition != level::Condition::NoBurn; }

    bool IsAboutToBurn(const Machine& station) const {
        // A dish that cannot burn keeps a timer that has run out.
        return station.State() == Completed && station.TimeRemain() > 0 && station.TimeRemain() < rescueSeconds;
    }

    // Some line must make that base, as its first or second food; the result is not checked.
    const Line& LineOf(int baseId) const {
        return *std::ranges::find_if(map.lines, [baseId](const Line& line) { return line.Makes(baseId); });
    }

    // Orders already matched to an oven or a plate are left out, so the count is of dishes that
    // still lack a base.
    Need OpenOrders(int baseId) const {
        Need need;
        for (const Order& order : board.Orders()) {
            if (order.IsOpen() && order.Base() == baseId) need.Add(order);
        }
        return need;
    }

    // Hidden plates count as nothing. The order of the tests matters: a dish that a customer wants
    // is "ordered" even if it would not suit the rest of the menu. If there are several leftovers,
    // the last one is kept.
    PlateCount CountPlates(const std::vector<const DishPlate*>& plates) const {
        PlateCount count;
        for (const DishPlate* plate : plates) {
            if (!plate->IsShown()) continue;
            if (!plate->ActiveFood()) {
                ++count.empty;
            } else if (board.OrderOn(*plate)) {
                ++count.ordered;
            } else if (board.SuitsAnyOrder(plate->ActiveFood()->IngredientIds())) {
                ++count.spare;
            } else {
                count.leftover = plate;
            }
        }
        return count;
    }

    /// Taps `starter` when an order needs it, or else when there is room for one more.
    void Start(const engine::Object& starter, Need need, int underWay, bool hasRoomAhead) {
        // With 2 orders needing the food and 1 under way, the next is cooked for the more pressing
        // customer. With 2 under way it is cooked ahead, if there is room, and ranks by that 2, so
        // a line with less under way goes first.
        if (underWay < need.count) {
            Add(Purpose::Cook, need.seconds, starter);
        } else if (hasRoomAhead) {
            Add(Purpose::CookAhead, float(underWay), starter);
        }
    }

    // Tapping the holder is of use only if its ingredient is unlocked and a usable station stands
    // idle.
    void Feed(const Line& line, const IngredientTray& holder, Need need, int underWay, bool hasRoomAhead) {
        if (holder.IsIngredientUnlocked() && CountIn(line, Standby) > 0) {
            Start(holder.GetObject(), need, underWay, hasRoomAhead);
        }
    }

    // Dishes on plates

    void FinishOnPlate(const Order& order) {
        // Serves a complete dish or collects what it lacks. The base has to be on the plate
        // already, because ExtraOf knows only add-ons and toppings.
        const Line& line = LineOf(order.Base());
        std::vector<const Extra*> missing;
        for (const int id : order.dish->ingredientIds) {
            if (!Holds(*order.plate, id)) missing.push_back(&map.ExtraOf(id));
        }
        if (missing.empty()) {
            const bool needsOven = line.family == Family::PizzaOven;
            // A complete pizza still has to be baked, so its plate is tapped only when an oven is
            // free, and that tap counts as cooking rather than serving.
            if (needsOven && CountIn(line, Standby) == 0) return;
            return Add(needsOven ? Purpose::Cook : Purpose::Serve, order.patience, level::ObjectOf(*order.plate));
        }
        // With one ingredient missing there is no later topping that could go astray, so the check
        // is for two or more.
        if (missing.size() > 1 && IsAboutToBeOvertaken(line, *order.plate)) return;
        // Toppings wait for the add-ons, so that a dish is not left half made while those cook.
        if (std::ranges::any_of(missing, &Extra::line)) std::erase_if(missing, [](auto* extra) { return extra->tray; });
        for (const Extra* extra : missing) Garnish(order, *extra);
    }

    /// A base that lands on an earlier plate would catch this one's next topping.
    static bool IsAboutToBeOvertaken(const Line& line, const DishPlate& plate) {
        // Pizza lines and automatic dispensers can put a base on an earlier plate without the bot
        // asking. As ingredients go to the first plate that takes them, it waits until no earlier
        // plate is ready for one.
        const bool refillsItself =
            line.family == Family::PizzaOven || dynamic_cast<const AutomaticDispenser*>(line.stations.front());
        const auto earlier = std::span(line.plates.begin(), std::ranges::find(line.plates, &plate));
        return refillsItself && std::ranges::any_of(earlier, &DishPlate::IsReady);
    }

    /// An ingredient always goes to the first plate that takes it; null when none does.
    const DishPlate* Receiver(const Extra& extra) const {
        // The bot cannot choose the plate, so the plan has to predict where a tap will send the
        // ingredient. Hidden plates and those that would refuse it are passed over.
        const auto found = std::ranges::find_if(
            extra.plates, [&](const DishPlate* plate) { return plate->IsShown() && board.Merged(*plate, extra.id); });
        return found == extra.plates.end() ? nullptr : *found;
    }

    /// The finished station that will burn first; null when none is finished.
    static const Machine* Hottest(const Line& line) {
        // Compares the time remaining, and on a tie the earlier station stays.
        const Machine* hottest = nullptr;
        for (const Machine* station : line.stations) {
            if (station->State() == Completed && (!hottest || station->TimeRemain() < hottest->TimeRemain())) {
                hottest = station;
            }
        }
        return hottest;
    }

    // The receiver may be a different plate from the order's own, so the tap is judged by what it
    // does to the receiver. An add-on also needs a finished station to take it from.
    void Garnish(const Order& order, const Extra& extra) {
        const DishPlate* receiver = Receiver(extra);
        const Machine* station = extra.line ? Hottest(*extra.line) : nullptr;
        if (!receiver || (extra.line && !station)) return;
        const engine::Object& source = station ? extra.line->TapFor(*station) : extra.tray->GetObject();
        // Accepts any receiver if the match as a whole improves, even when another customer's dish
        // is the one that gains.
        if (board.WouldAdvance(*receiver, *board.Merged(*receiver, extra.id))) {
            Add(Purpose::Garnish, order.patience, source);
        } else if (!board.OrderOn(*receiver) && board.Merged(*order.plate, extra.id)) {
            Add(Purpose::MakeRoom, order.patience, source);  // an idle dish is in the way, and has to take one first
        }
    }

    // Lines

    void PlanLine(const Line& line) {
        // Families that cook in a similar way share a planner, which tells the differences apart
        // by the line's family, holder or station class.
        switch (line.family) {
            case Family::Cooker:
                return PlanCooker(line);
            case Family::AddOn:
                return PlanAddOn(line);
            case Family::Dispenser:
                return PlanDispenser(line);
            case Family::PizzaOven:
            case Family::TwinCooker:
            case Family::EventOven:
                return PlanOvens(line);
            case Family::Batch:
            case Family::FedBatch:
            case Family::Pourer:
                return PlanBatch(line);
            case Family::Water:
            case Family::Wine:
                return PlanDrinks(line);
        }
    }

    // Burned food holds its station until it is thrown away, so this runs for every family after
    // the line's own plan.
    void ClearBurned(const Line& line) {
        for (const Machine* station : line.stations) {
            if (station->State() == Burned) ThrowAway(Purpose::MakeRoom, line.TapFor(*station));
        }
    }

    // Throws a dish away only when an order needs a plate and none is empty. Spare dishes are
    // kept, since they can still become whatever is ordered next.
    void ClearLeftover(const PlateCount& plates, Need need) {
        if (need.count > 0 && plates.empty == 0 && plates.leftover) {
            ThrowAway(Purpose::MakeRoom, level::ObjectOf(*plates.leftover));
        }
    }

    /// Frees a plate for a dish that must not burn.
    void SacrificePlate(const std::vector<const DishPlate*>& plates) {
        // Under NoBurn, losing an unclaimed dish is better than letting another burn. The first
        // such plate goes, and the food is moved onto it in a later plan.
        if (condition != level::Condition::NoBurn) return;
        for (const DishPlate* plate : plates) {
            if (plate->ActiveFood() && !board.OrderOn(*plate))
                return ThrowAway(Purpose::Rescue, level::ObjectOf(*plate));
        }
    }

    void PlanCooker(const Line& line) {
        const Need need = OpenOrders(line.record->foodId);
        const PlateCount plates = CountPlates(line.plates);
        ClearLeftover(plates, need);
        if (const Machine* done = Hottest(line); done && plates.empty > 0) {
            // With a plate free, finished food is moved in any case: urgently if it is about to
            // burn, for a customer if one needs it, and otherwise just to free the station.
            const Purpose purpose = IsAboutToBurn(*done) ? Purpose::Rescue
                                    : need.count         ? Purpose::Plate
                                                         : Purpose::Park;
            // Whichever runs out first counts: a customer with 10 seconds left and food with 6
            // give 6.
            Add(purpose, std::min(need.seconds, done->TimeRemain()), line.TapFor(*done));
        } else if (done && IsAboutToBurn(*done)) {
            SacrificePlate(line.plates);
        }

        // Nothing is started that would have no plate to go to.
        const int passing = plates.empty + plates.ordered;
        // Food that cannot burn may wait on its station, so it is started even when no plate is
        // free.
        const bool neverBurns = line.record->type == class_name::SASHIMI || IsActive(Booster::AntiOvercook);
        if (passing == 0 && !neverBurns) return;
        // Room ahead covers open orders plus plates that are or soon will be empty. With 1 order
        // and 2 such plates, cooking goes on while fewer than 3 are in the making.
        Feed(line, *line.holder, need, InTheMaking(line), neverBurns || InTheMaking(line) < need.count + passing);
    }

    // Add-ons for orders already on a plate are fetched by Garnish. This handles the stock:
    // putting on an add-on that every dish takes, saving one from burning, and cooking more.
    void PlanAddOn(const Line& line) {
        const Extra& extra = map.ExtraOf(line.record->foodId);
        Need need;
        for (const Order& order : board.Orders()) {
            // An order whose plate already holds the add-on needs no more of it.
            const bool asksForIt = std::ranges::count(order.dish->ingredientIds, extra.id) > 0;
            if (asksForIt && !(order.plate && Holds(*order.plate, extra.id))) need.Add(order);
        }
        // A staple goes onto one base only and is part of every orderable dish with that base, so
        // it can be put on before anyone asks. With {1, 2} and {1, 2, 3} on the menu, add-on 2 is
        // a staple of base 1 and 3 is not.
        const bool isStaple = line.record->onto.size() == 1 && board.SuitsAnyOrder({extra.baseId, extra.id});
        // A plate that is ready counts as room although it would refuse the add-on for now,
        // because a base can still arrive there first.
        const auto hasRoom = [&](const DishPlate* plate) { return plate->IsReady() || board.Merged(*plate, extra.id); };
        const int room = int(std::ranges::count_if(extra.plates, hasRoom));

        if (const Machine* done = Hottest(line)) {
            if (Receiver(extra) && (isStaple || IsAboutToBurn(*done))) {
                Add(IsAboutToBurn(*done) ? Purpose::Rescue : Purpose::Park, done->TimeRemain(), line.TapFor(*done));
            } else if (IsAboutToBurn(*done) && room == 0) {
                // Reached when no plate could take the add-on, now or after getting a base, so one
                // has to be cleared before it burns.
                SacrificePlate(extra.plates);
            }
        }
        // Plates with an ordered dish are counted too, as they will be free again by the time the
        // add-on is cooked.
        if (room + CountPlates(extra.plates).ordered == 0) return;
        Feed(line, *line.holder, need, InTheMaking(line), isStaple && InTheMaking(line) < room);
    }

    // Of the dispensers, just the BunMachine is worked by a tap; for any other the plan ends after
    // clearing a leftover.
    void PlanDispenser(const Line& line) {
        const Need need = OpenOrders(line.record->foodId);
        const PlateCount plates = CountPlates(line.plates);
        ClearLeftover(plates, need);
        const Machine& dispenser = *line.stations.front();
        if (plates.empty == 0 || !dynamic_cast<const BunMachine*>(&dispenser)) return;
        // No active ingredient image on the tray means no move for this look.
        if (!dispenser.View().tray.ingredient.image->GetObject().IsActive()) return;
        Add(need.count ? Purpose::Plate : Purpose::Park, need.seconds, dispenser.GetObject());
    }

    // Ovens give up dishes that nobody ordered if those are in the way, and then new ones are
    // started. The board has already tied wanted dishes to their ovens, so what is left over is
    // spare.
    void PlanOvens(const Line& line) {
        const auto isSpare = [this](const Machine* oven) {
            return (oven->State() == Working || oven->State() == Completed) && !board.OrderIn(*oven);
        };
        // Crowded means that no usable oven stands idle while some customer of this line has
        // nothing in one.
        const bool isCrowded =
            CountIn(line, Standby) == 0 && std::ranges::any_of(board.Orders(), [&](const Order& order) {
                return !order.oven && line.Makes(order.Base());
            });
        for (const Machine* oven : line.stations) {
            if (oven->State() != Completed || !isSpare(oven) || line.family == Family::EventOven) continue;
            // Under NoBurn a spare dish is thrown away just before it burns, even when no one is
            // waiting for the oven.
            const bool mustGo = condition == level::Condition::NoBurn && IsAboutToBurn(*oven);
            if (mustGo || isCrowded) ThrowAway(mustGo ? Purpose::Rescue : Purpose::MakeRoom, oven->GetObject());
        }

        const Need need = OpenOrders(line.record->foodId);
        if (line.family == Family::PizzaOven) {
            // The only way off a pizza plate is through an oven.
            const PlateCount plates = CountPlates(line.plates);
            // Every shown plate holds an unwanted pizza that suits only part of the menu. One is
            // baked to free its plate, and only where throwing is allowed, since no customer will
            // take it from the oven.
            const bool isBlocked = need.count > 0 && plates.empty + plates.ordered == 0 && plates.leftover;
            if (isBlocked && MayThrow() && CountIn(line, Standby) > 0) {
                Add(Purpose::MakeRoom, need.seconds, level::ObjectOf(*plates.leftover));
            }
            return;
        }
        // Cooks one dish on a guess, and no second while any oven holds an unclaimed one. With two
        // foods to choose from it does not guess.
        const bool mayGamble = !line.secondHolder && MayWaste() && std::ranges::none_of(line.stations, isSpare);
        // Nothing is passed as under way because an order with an oven is no longer open. With 2
        // orders and 1 cooking, the need is already 1, and subtracting the oven again would leave
        // the second customer without a dish.
        Feed(line, *line.holder, need, 0, mayGamble);
        if (line.secondHolder) Feed(line, *line.secondHolder, OpenOrders(line.record->second->foodId), 0, false);
    }

    // One start can fill several plates, so the sums are in portions rather than stations.
    void PlanBatch(const Line& line) {
        Need need = OpenOrders(line.record->foodId);
        const PlateCount plates = CountPlates(line.plates);
        ClearLeftover(plates, need);
        bool hasRoom = plates.empty > 0;
        if (const auto* rack = dynamic_cast<const YakitoriServePlateController*>(line.plates.front())) {
            if (need.count > 0 && rack->SkewerCount() > 0) Add(Purpose::Serve, need.seconds, rack->GetObject());
            // Skewers on the rack cover orders first. With 2 orders and 3 skewers the count
            // becomes -1, which Start treats as no need.
            need.count -= rack->SkewerCount();
            // The rack holds as many skewers as the machine's level, and this replaces the test
            // for an empty plate.
            hasRoom = rack->IsShown() && rack->SkewerCount() < Upgrades().MachineLevel(line.record->id);
        }

        const auto& station = dynamic_cast<const BatchMachine&>(*line.stations.front());
        // This kind starts by itself, so there is nothing to tap.
        if (station.Rules().trigger == BatchRules::Trigger::Itself) return;
        // One batch fills every plate, so a second is only of use to orders that the plates will not cover.
        const int underWay = InTheMaking(line) * std::max(1, plates.empty + plates.ordered);
        if (!hasRoom && plates.ordered == 0) return;
        // A line with a holder is fed from it, and works ahead only when nothing at all is under
        // way.
        if (line.holder) return Feed(line, *line.holder, need, underWay, hasRoom && underWay == 0);
        // Without a holder the station itself is tapped, and standing idle is proof enough that no
        // batch is under way, hence the 0.
        if (hasRoom && station.IsMachineStandby()) Start(station.GetObject(), need, 0, true);
    }

    // Drinks are served but never started here. A wine machine reports its glasses, while other
    // stations count once for each that is finished.
    void PlanDrinks(const Line& line) {
        const Need need = OpenOrders(line.record->foodId);
        const auto* wine = dynamic_cast<const WineMachine*>(line.stations.front());
        const int ready = wine ? wine->GlassCount() : CountIn(line, Completed);
        if (need.count > 0 && ready > 0) Add(Purpose::Serve, need.seconds, line.TapFor(*line.stations.front()));
    }

    const KitchenMap& map;
    // Declared after the map and before the moves; it is const, so every planning step judges the
    // same picture of orders and plates.
    const OrderBoard board;
    const level::Condition condition;
    const float rescueSeconds;
    std::vector<Move> moves;
};

}  // namespace

// The moves point at scene objects, so they must be used before the kitchen goes away.
std::vector<Move> PlanMoves(const KitchenMap& map, double tapGap) {
    return Planner(map, tapGap).Plan();
}

}  // namespace playtest
