/*
 * Works out the truck's state and carries out claims and upgrades, all on the saved record, with
 * no state of its own. CurrentState goes through CatchUp, so merely asking for the state writes
 * the remaining wait back. Claim and Upgrade save at their end, after all their changes are made.
 */
#include "economy/ice_cream/ice_cream_truck.h"

#include "core/data/data_controller.h"
#include "economy/countdown.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"

namespace economy::ice_cream_truck {

using core::Data;
using services::FlowType;

namespace {

constexpr const char* PLACE = "ice_cream_panel";

}  // namespace

int Level() {
    // Brings a saved level outside the tables into range, since At throws on a bad index.
    return std::clamp(Data().IceCreamTimeLevel(), 0, TOP_LEVEL);
}

TruckLevel At(int level) {
    return {ICECREAM_AMOUNT_MILESTONE.at(level), ICECREAM_STORAGE_MILESTONE.at(level),
            ICECREAM_WAITTIME_MILESTONE.at(level), ICECREAM_UPGRADECOST_MILESTONE.at(level)};
}

TruckLevel Current() {
    return At(Level());
}

int Owned() {
    return Data().GetItemQuantity(core::ItemType::IceCream);
}

/// A finished wait keeps its stamp, so the time that a batch stood ready counts toward the wait of an upgrade. A clock
/// set back takes nothing off the wait and adds nothing to it.
int CatchUp() {
    const Countdown wait =
        Countdown{Data().IceCreamDuration(), Data().IceCreamTimeStamp()}.At(UtcSeconds(), ClockBack::CostsNothing);
    Data().SetIceCreamDuration(wait.seconds);
    if (wait.seconds > 0) Data().SetIceCreamTimeStamp(wait.stamp);
    return Data().IceCreamDuration();
}

State CurrentState() {
    // A running wait comes before the cap: a full storage reads Waiting until the time is up.
    if (CatchUp() > 0) return State::Waiting;
    return Owned() < Current().cap ? State::Ready : State::Full;
}

void Claim() {
    // At level 0 with 18 of 20 owned, a claim adds 2, not 5. Owning more than the cap gives 0,
    // never a negative batch.
    const int batch = std::clamp(Current().cap - Owned(), 0, Current().batch);
    Data().AddItem(core::ItemType::IceCream, batch);
    Data().SetProgressDailyTask(core::DailyTaskId::ClaimIceCreamTruck, batch);
    services::LogItemFlow(FlowType::Source, PLACE, core::ItemType::IceCream, batch);

    // A running wait is kept, so claiming doesn't prolong it. One longer than the level allows is
    // cut: 20000 seconds at level 0 become 14400.
    if (const int left = CatchUp(); left == 0 || left > Current().waitSeconds) {
        Data().SetIceCreamDuration(Current().waitSeconds);
        Data().SetIceCreamTimeStamp(UtcSeconds());
    }
    Data().SaveData(true);
}

bool Upgrade() {
    // Read before the level goes up, since Current answers for the new level afterwards.
    const int price = Current().upgradePrice;
    if (Level() == TOP_LEVEL || Data().Ruby() < price) return false;
    Data().AddRuby(-price);
    services::LogRubyFlow(FlowType::Sink, PLACE, price);
    services::APIController::Instance().LogEventSpentRuby(price, "upgrade_icecream");

    Data().SetIceCreamTimeLevel(Level() + 1);
    // The stamp is left as it is: if it is 3600 seconds old, the next CatchUp leaves 9900 of level
    // 1's 13500.
    Data().SetIceCreamDuration(Current().waitSeconds);
    Data().SaveData(true);
    return true;
}

}  // namespace economy::ice_cream_truck
