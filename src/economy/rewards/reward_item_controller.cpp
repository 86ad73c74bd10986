/*
 * Builds a reward card from the kit's item card and fills it in; Spawn leaves the amount and
 * picture blank, so Init has to follow.
 */
#include "economy/rewards/reward_item_controller.h"

#include "core/item_type.h"
#include "economy/rewards/reward.h"
#include "ui/kit.h"

namespace economy {

RewardItemController& RewardItemController::Spawn(engine::Object& parent, engine::Vec2 at) {
    const ui::ItemCardParts parts = ui::ItemCard(parent, "", "", at, SIZE, {ui::CREAM, ui::SAND, 30, ui::INK, 5});
    auto& card = parts.root.Named("reward_card").Add<RewardItemController>();
    card.itemImage = parts.picture;
    card.itemQuantityTxt = parts.amount;
    return card;
}

void RewardItemController::Init(int itemId, int quantity) {
    itemImage->picture = RewardPicture(itemId);
    itemQuantityTxt->Set(QuantityText(itemId, quantity));
}

std::string RewardItemController::QuantityText(int itemId, int quantity) {
    if (itemId != core::RewardId::UnlimitedEnergy) return std::to_string(quantity);
    // A part that is zero is left out: 90 minutes read "1h30m", 120 read "2h" and 45 read "45m",
    // while 0 gives an empty text.
    const auto part = [](int count, char unit) { return count == 0 ? "" : std::to_string(count) + unit; };
    return part(quantity / 60, 'h') + part(quantity % 60, 'm');
}

}  // namespace economy
