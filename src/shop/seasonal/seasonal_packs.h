#pragma once

#include "core/tap_guard.h"
#include "shop/offers/offer_panel.h"
#include "shop/seasonal/seasonal_view.h"
#include "shop/timing.h"

namespace shop {

/// One holiday's button on the home screen. It shows from the first showing on, while the holiday's window is open
/// and a pack is left, and counts down 48 hours at a time.
class SeasonalPackController : public engine::Component {
public:
    explicit SeasonalPackController(const Season& season) : season(season) {}

    const Season& GetSeason() const { return season; }
    /// Whether the holiday's window is open.
    bool CanDisplayPack() const;
    void CheckBuyPack();
    void CalculateTimeAndDisplay();
    void ShowIcon() { CalculateTimeAndDisplay(); }
    void OnClickOpenPanel();
    void OpenPackPanel();
    void OnBuy();

    /// The steps of the home screen's two popup chains. Each says whether it opened the panel.
    bool TryFirstShowing();
    bool TryRepeatShowing();

private:
    virtual void SpawnPanel() = 0;
    void OnCreate() override;
    /// The end, in every frame.
    void OnUpdate() override;
    void Tick();
    bool IsUnlockedAndOpen() const;

    const Season& season;
    engine::Ref<ui::KitButton> vdPackBtn;
    core::TapGuard taps;
    float packTimeStamp = 0;
};

/// A holiday's panel. It shows two of the four packs: the third follows the first, and the fourth the second.
class SeasonalPackPanelController : public OfferPanel {
public:
    explicit SeasonalPackPanelController(SeasonalPackController& controller) : controller(controller) {}

    void OnHide() override;
    /// Grants a card's goods, and closes.
    void HandOverAndClose(const economy::Reward& goods);

private:
    virtual void AddCard(engine::Object& cell, int packNum) = 0;
    void OnCreate() override;
    void OnUpdate() override;
    /// False when it is closing already.
    bool DelayClosePanel() { return Close(SLOW_CLOSE_SECONDS); }

    engine::Ref<SeasonalPackController> controller;
    SeasonalView view;
    float packTimeStamp = 0;
};

/// The card of one pack. Every holiday sells the same four products, and remembers its own purchases.
class SeasonalPack : public engine::Component {
public:
    SeasonalPack(const Season& season, int packNum) : season(season), packNum(packNum) {}

    void OnClickBuy();

private:
    static constexpr std::size_t MAX_ITEMS = 7;

    void OnCreate() override;

    const Season& season;
    int packNum;
    economy::Reward goods;
    SeasonalCardView view;
};

}  // namespace shop
