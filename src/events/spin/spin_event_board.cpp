/*
 * Implements the pieces of the spin board: cells and totals that display a reward, and special
 * items whose collected state is kept in the preferences under a key made from their id.
 */
#include "events/spin/spin_event_board.h"

#include "events/common/event_keys.h"

namespace events {
namespace {

constexpr float SPIN_PRIZE_SIZE = 90;

std::string SpecialItemKey(int id) {
    return fmt::format("SpinEventSpecialReward{}", id);
}

}  // namespace

void SpinEventCell::Init(int id, int amount) {
    reward = {id, amount};
    // Created on the first call and reused later, so Init may be called again to change the
    // reward.
    if (!icon) icon = ui::Icon(GetObject(), {}, {}, SPIN_PRIZE_SIZE);
    icon->picture = economy::RewardPicture(id);
}

void SpinEventReward::OnCreate() {
    view = AddPrize(GetObject(), {}, SPIN_PRIZE_SIZE);
}

void SpinEventReward::Init(int id, int amount) {
    view.Show(economy::RewardPicture(id), fmt::format("x{}", amount));
}

bool SpinEventSpecialItem::IsCollected() const {
    return IsSet(SpecialItemKey(id));
}

void SpinEventSpecialItem::SetCollected(bool collected) const {
    platform::Prefs().SetInt(SpecialItemKey(id), collected);
}

}  // namespace events
