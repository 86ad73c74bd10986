/*
 * Runs the pudding button from tap to effect. A tap with stock starts DoPuddingEffect directly;
 * with none it stops the game clock and opens the buy panel, whose callback restarts the clock and
 * runs the same effect if the player now owns one. During the effect canInteract is false, which
 * blocks further taps and hides the badge and the plus sign until the time is up.
 */
#include "level/boosters/pudding_item_controller.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "level/boosters/item_spending.h"
#include "level/customers/customer_factory.h"
#include "level/game_controller.h"
#include "level/level_sounds.h"
#include "level/panels/game_play_buy_item_panel_controller.h"
#include "platform/analytics.h"

namespace level {
namespace {

using core::Data;
using core::ItemType::Pudding;

/// On the way to the level that introduces it, the pudding stays hidden until its gift has been claimed.
bool IsIntroduced() {
    if (!Data().IsItemUnlocked(Pudding)) return false;
    const core::LevelId unlock = *Data().GetItemUnlockCondition(Pudding);
    const core::LevelData& level = CurrentLevel();
    // With the unlock at chapter 2, level 5 and not yet passed, a player in chapter 2, level 3 is
    // early, so the unclaimed gift keeps the button hidden.
    const bool isEarly = !unlock.IsPassed() && level.chapter <= unlock.chapter && level.id < unlock.level;
    return !isEarly || Data().HasClaimFree(Pudding);
}

}  // namespace

void PuddingItemController::OnCreate() {
    view = BuildTreatView(GetObject(), Pudding, true);
    view.button->onClick.Connect(*this, [this] { OnClickPudding(); });
    GetObject().SetActive(IsIntroduced());
}

void PuddingItemController::OnUpdate() {
    const int owned = Data().GetItemQuantity(Pudding);
    view.itemQuantity->Set(owned);
    view.badge->SetActive(canInteract && owned > 0);
    view.plusSign->SetActive(canInteract && owned <= 0);
}

void PuddingItemController::OnClickPudding() {
    if (!canInteract || !Data().IsItemUnlocked(Pudding)) return;
    if (Data().GetItemQuantity(Pudding) > 0) {
        Start(DoPuddingEffect());
        return platform::GetAnalytics().LogEvent("use_pudding");
    }
    engine::Time().scale = 0;
    GamePlayBuyItemPanelController::Spawn(Pudding, *overlayCanvas, Guarded([this] { OnReturnFromBuyPanel(); }));
}

void PuddingItemController::OnReturnFromBuyPanel() {
    engine::Time().scale = 1;
    // Closing the panel without buying leaves the stock at 0, so nothing is spent and no effect
    // starts.
    if (Data().GetItemQuantity(Pudding) > 0) Start(DoPuddingEffect());
}

engine::Sequence PuddingItemController::DoPuddingEffect() {
    SpendItem(Pudding, "pudding_item");
    core::PlaySfx(sound::PUDDING);
    CustomerFactory::Instance().OnPuddingActive();
    GameController::Instance().SetPuddingActive(true);
    canInteract = false;
    // Counts real time like the wait below, so the picture is full again just as the effect ends,
    // even if the game clock stops in between.
    Tweens()
        .Value(0, 1, EFFECT_SECONDS, [this](float share) { view.picture->fill.amount = share; })
        .Eased(engine::Ease::Linear)
        .RealTime();
    co_await engine::RealSeconds(EFFECT_SECONDS);

    canInteract = true;
    CustomerFactory::Instance().OnPuddingDeactive();
    GameController::Instance().SetPuddingActive(false);
}

}  // namespace level
