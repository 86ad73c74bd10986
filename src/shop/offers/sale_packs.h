#pragma once

#include "shop/goods.h"
#include "shop/offers/offer_panel.h"
#include "shop/offers/offer_view.h"
#include "shop/offers/sale_schedule.h"

namespace shop {

/// Runs the home screen's sale button, and decides whether the starter offer or the sale pack pops up after a level.
/// The offer is chosen when the screen opens and after a purchase, never in between.
class PacksLogicController : public engine::Component, public engine::Single<PacksLogicController> {
public:
    void reloadSale();
    void OnClickOpenPackPanel();

    static bool CheckWinLoseOpenCondition();
    /// Whether `CheckAndOpenPackPanel` would open anything.
    bool CanOpenPackPanel() const { return DueOffer() != Due::Nothing; }
    void CheckAndOpenPackPanel();

private:
    enum class Due { Nothing, Starter, Sale };

    void OnCreate() override;
    Due DueOffer() const;
    void ShowCountdown();

    engine::Ref<ui::KitButton> originIcon, saleIcon;
    engine::Ref<engine::Text> countDownText;
    std::optional<SalePack> activePack;
    double endTime = 0;
};

/// The panel of one sale pack.
class PackPanelController : public OfferPanel {
public:
    explicit PackPanelController(SalePack pack) : pack(pack), goods(Merchandise::Of(pack.Id()).goods) {}

    void OnClickBuy();
    void OnHide() override;

private:
    void OnCreate() override;

    SalePack pack;
    economy::Reward goods;
    OfferView view;
};

}  // namespace shop
