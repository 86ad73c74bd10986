#pragma once

#include "shop/daily/daily_offer_view.h"
#include "shop/offers/offer_panel.h"
#include "shop/timing.h"

namespace shop {

/// The home screen's button for the daily offer: two cards and one video, each once a local day. It counts down to
/// midnight, and hides when all three are used.
class DailyOfferController : public engine::Component, public engine::Single<DailyOfferController> {
public:
    /// Also shows or hides the button to match.
    bool CanDisplayDailyOffer();
    void OnClickShowPanel();

private:
    void OnCreate() override;

    engine::Ref<ui::KitButton> dailyOfferBtn;
};

/// The daily offer's panel, with its video reward. The player's spending rank picks the two cards.
class DailyOfferPanelController : public OfferPanel {
public:
    void OnClickAds();
    void OnHide() override;
    /// Shows goods that a card has granted, and closes.
    void ShowPurchase(const economy::Reward& goods);

private:
    void OnCreate() override;
    void OnUpdate() override;

    static void SetupDailyOffer();
    void ShowDailyOffer();
    void StartCountdown();
    void Tick();
    void OnEarnReward();
    void OnClosedAds();
    void ResetTime();
    bool CloseAndRefreshButton();

    DailyOfferView view;
    bool isCounting = false;
    bool isWatched = false;
};

/// One of the two cards.
class DailyOfferItemController : public engine::Component {
public:
    /// `number` is the offer, from 1; `rankValue` is the card's place, 0 or 1.
    DailyOfferItemController(int number, int rankValue);

    void OnClickBuyDailyOffer();

private:
    void OnCreate() override;

    int number;
    int rankValue;
    Merchandise offer;
    DailyCardView view;
};

}  // namespace shop
