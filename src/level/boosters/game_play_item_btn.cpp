/*
 * Keeps one booster button in step with the player's data and turns taps into a toggle or a
 * request to buy. Enabling the button clears the tick and reads whether the booster was chosen
 * beforehand. Refresh then redraws from the stored data, on each update too, so OnClick changes
 * only isActive or emits a signal and leaves the drawing to the next update.
 */
#include "level/boosters/game_play_item_btn.h"

#include <fmt/core.h>

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/item_message_panel.h"

namespace level {

using core::Data;
using core::LevelDataController;
using namespace engine::literals;

void GamePlayItemBtn::OnCreate() {
    view = BuildBoosterButtonView(GetObject(), itemId);
    view.button->onClick.Connect(*this, [this] { OnClick(); });
}

void GamePlayItemBtn::OnEnable() {
    activeFromMenu = LevelDataController::Instance().CheckItemActive(itemId);
    isActive = false;
    Refresh();
}

void GamePlayItemBtn::Refresh() {
    const bool isLocked = !Data().IsItemUnlocked(itemId);
    // A locked booster that was not chosen beforehand counts as having no unlimited time, so no
    // countdown appears over the lock.
    const int secondsLeft = isLocked && !activeFromMenu ? 0 : Data().UnlimitedSecondsLeft(itemId);
    // Unlimited time wins over the tick: with 60 seconds left, even a booster chosen from the menu
    // shows as unticked.
    const bool isTicked = (isActive || activeFromMenu) && secondsLeft <= 0;
    // One chosen before the level says no more; the others say, even while unlimited or ticked, whether any are owned
    // and whether the level recommends them.
    const bool isOnOffer = !isLocked && !activeFromMenu;
    const int quantity = Data().GetItemQuantity(itemId);

    view.picture->greyed = isLocked;
    view.lockIcon->SetActive(isLocked);
    view.tick->SetActive(isTicked);
    view.selected->SetActive(isTicked);
    view.countBadge->SetActive(isOnOffer && !isTicked && secondsLeft <= 0 && quantity > 0);
    view.itemCount->Set(quantity);
    view.plusIcon->SetActive(isOnOffer && quantity <= 0);
    view.recommendTag->SetActive(isOnOffer && LevelDataController::Instance().GetRecommendItemId() == itemId);
    AutoUse(secondsLeft);

    const auto unlock = Data().GetItemUnlockCondition(itemId);
    // The condition may be absent, so it is tested before its chapter is read. A booster that
    // unlocks in another chapter gets no level hint.
    const bool unlocksHere = isLocked && !activeFromMenu && unlock && unlock->chapter == Data().currentChapter;
    engine::SetActive(view.unlockLevelTxt, unlocksHere);
    if (unlocksHere) view.unlockLevelTxt->Set("gp_unlock_level"_tr.With(unlock->level));
}

void GamePlayItemBtn::AutoUse(int secondsLeft) const {
    ShowLimitless(view, secondsLeft);
}

void GamePlayItemBtn::OnClick() {
    if (activeFromMenu) return;
    if (!Data().IsItemUnlocked(itemId)) {
        core::ItemMessagePanel::Show(Data().GetItemUnlockMessage(itemId));
    } else if (Data().IsUnlimited(itemId)) {
        // Tested before the quantity, so that an unlimited booster with none owned does not ask
        // for a purchase.
        return;
    } else if (Data().GetItemQuantity(itemId) <= 0) {
        onClickBuy();
    } else {
        isActive = !isActive;
        onTicked(isActive);
    }
}

}  // namespace level
