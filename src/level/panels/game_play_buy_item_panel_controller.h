#pragma once

#include "core/ui_view.h"
#include "level/panels/panel_views.h"

namespace level {

/// Sells three of a booster inside a level. Whoever opens it has frozen the game.
class GamePlayBuyItemPanelController : public core::UIView {
public:
    GamePlayBuyItemPanelController(int itemId, engine::Action closeCallBack)
        : itemId(itemId), closeCallBack(std::move(closeCallBack)) {}

    /// `callBack` runs once the panel has gone, bought from or not.
    static GamePlayBuyItemPanelController& Spawn(int itemId, engine::Object& parent, engine::Action callBack = {});

    void OnClickBuy();
    /// Nothing is used here either: the buyer ticks the booster afterwards.
    void OnClickBuyAndUse() { OnClickBuy(); }
    void OnClickBuyRuby();
    void OnHide() override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    const int itemId;
    engine::Action closeCallBack;
    BuyItemView view;
};

}  // namespace level
