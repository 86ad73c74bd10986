#pragma once

#include "shop/cards/card_views.h"

namespace core {
class TooltipController;
}

namespace shop {

/// Sells three of a booster for rubies. Where the card offers it, the first three are free.
class ShopItemBtnController : public engine::Component {
public:
    ShopItemBtnController(int itemId, bool canClaimFree) : itemId(itemId), canClaimFree(canClaimFree) {}

    void OnClickBuy();
    void OnClickInfo();

private:
    static constexpr int AMOUNT = 3;
    static constexpr float LOCK_SECONDS = 0.5f;

    void OnCreate() override;
    void OnEnable() override;

    bool IsFree() const;
    void ShowPrice();
    void OfferTutorial();
    void Buy(int price);
    void FlyIcon(int index);
    void OnIconArrived();

    int itemId;
    bool canClaimFree;
    BoosterCardView view;
    engine::Ref<core::TooltipController> tooltip;
    engine::Tween pop;
    bool isOnclicked = false;
};

}  // namespace shop
