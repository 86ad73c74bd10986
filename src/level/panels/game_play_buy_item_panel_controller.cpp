/*
 * Sells a pack of one item during play. `Spawn` opens the panel with an action to run afterwards;
 * buying and closing both end in `OnHide`, which runs that action once the closing time is over. A
 * purchase that fails opens the ruby shop and keeps the panel up.
 */
#include "level/panels/game_play_buy_item_panel_controller.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "level/boosters/item_spending.h"
#include "level/level_sounds.h"
#include "level/panels/game_play_buy_ruby.h"

namespace level {
namespace {

constexpr int PIECES = 3;

}  // namespace

GamePlayBuyItemPanelController& GamePlayBuyItemPanelController::Spawn(int itemId, engine::Object& parent,
                                                                      engine::Action callBack) {
    return ui::AddPanel<GamePlayBuyItemPanelController>(parent, "buy_item_panel", itemId, std::move(callBack));
}

void GamePlayBuyItemPanelController::OnCreate() {
    view = BuildBuyItemView(GetObject(), itemId, PIECES, core::Data().GetItemCost(itemId));
    view.buy->onClick.Connect(*this, [this] { OnClickBuy(); });
    view.buyRuby->onClick.Connect(*this, [this] { OnClickBuyRuby(); });
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    appearSound = sound::PAGE;
    Open();
}

void GamePlayBuyItemPanelController::OnUpdate() {
    view.rubyText->Set(core::Data().Ruby());
}

void GamePlayBuyItemPanelController::OnClickBuy() {
    // The cost covers the whole pack of three, not each piece.
    if (!BuyItem(itemId, PIECES, core::Data().GetItemCost(itemId), "gameplay_buy_item_panel")) return OnClickBuyRuby();
    // Saved before the panel closes, so the purchase is stored by the time the callback runs.
    core::Data().SaveData(true);
    core::PlaySfx("purchase");
    OnHide();
}

void GamePlayBuyItemPanelController::OnClickBuyRuby() {
    GamePlayBuyRuby::Spawn(*GetObject().Parent());
}

void GamePlayBuyItemPanelController::OnHide() {
    // The callback runs whether or not anything was bought, so it must not take a purchase for
    // granted. The parent carries the delay, as this panel is closing, and `Close()` keeps a
    // second call from scheduling it again.
    if (Close() && closeCallBack) engine::Tweener(*GetObject().Parent()).After(CLOSE_SECONDS, closeCallBack).RealTime();
}

}  // namespace level
