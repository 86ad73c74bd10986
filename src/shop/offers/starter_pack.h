#pragma once

#include "core/config/level_id.h"
#include "core/tap_guard.h"
#include "shop/offers/offer_panel.h"
#include "shop/offers/offer_view.h"
#include "shop/timing.h"

namespace shop {

/// The offers of the starter chain, in the order in which they follow one another.
enum class StarterStage { Sale80, Sale90, Appreciation };

/// The one-time offer to a new player: 80 % off for a while, then 90 % off for one who has still not paid. It runs
/// the chain's home-screen button; buying once ends the chain.
class StarterPackController : public engine::Component, public engine::Single<StarterPackController> {
public:
    static constexpr core::LevelId GATE{1, 6};
    static constexpr const char* OPENED_KEY = "starter_pack_timestamp";
    static constexpr const char* PKN_STARTER_PACK_90 = services::product::STARTER_PACK_90;
    static constexpr const char* PKN_APPRECIATION_PACK = services::product::APPRECIATION_PACK;

    static bool CanDisplayPack();
    static bool ShouldOffer90PercentSale();
    static bool CanShowAppreciationPack();
    /// Each offer shows a price struck out, which is a product of its own that nothing sells.
    static void SettleUntakenPayments();
    /// Starts the chain and opens its first offer, for a player who has never had it and never paid.
    bool TryStartChain();

    void CalculateTimeAndDisplay();
    void ShowIcon() { CalculateTimeAndDisplay(); }
    void OnClickOpenPanel();
    void OpenPackPanel();
    void OpenStarterPackSale90() { OpenStage(StarterStage::Sale90); }
    void OpenAppreciationPack() { OpenStage(StarterStage::Appreciation); }

private:
    void OnCreate() override;
    void OpenStage(StarterStage stage);
    void ShowCountdown();

    engine::Ref<ui::KitButton> starterPackBtn;
    engine::Ref<engine::Text> saleTag;
    core::TapGuard taps;
    bool IsOpenStarterPack90 = false;
    double endTime = 0;
};

/// The panel of one starter offer.
class StarterPackPanelController : public OfferPanel {
public:
    explicit StarterPackPanelController(StarterStage stage) : stage(stage) {}

    void OnClickBuyPack();
    void OnHide() override;

private:
    static constexpr int RUBIES = 200, ENERGY_MINUTES = 30;

    void OnCreate() override;
    economy::Reward Goods() const;

    StarterStage stage;
    OfferView view;
};

}  // namespace shop
