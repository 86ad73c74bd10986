#pragma once

#include "core/ui_view.h"
#include "passes/pass.h"

namespace passes {

class EventPassPanelController;

/// Sells the gold pass, which opens the paid side of a track.
class GoldPassPanelController : public core::UIView {
public:
    GoldPassPanelController(Pass pass, engine::Ref<EventPassPanelController> track, bool isOpenInShop)
        : pass(pass), track(track), isOpenInShop(isOpenInShop) {}

    static GoldPassPanelController& SpawnOver(EventPassPanelController& track, Pass pass);
    /// Closing it leads back to the shop.
    static void SpawnFromShop(Pass pass);

    void OnHide() override { OnClickClosePanel(); }

    /// At the start, a payment for a gold pass that no panel will sell any more is settled: a pass bought already, or
    /// one whose player's run is over, gains nothing; one that was never joined is bought, for a later window.
    static void SettleUntakenPayments();

private:
    void OnCreate() override;
    void OnClickBuy();
    void OnClickClosePanel();

    Pass pass;
    engine::Ref<EventPassPanelController> track;
    bool isOpenInShop;
};

using ChristmasNightGoldPanelController = GoldPassPanelController;
using EasterEPGoldPassPanelController = GoldPassPanelController;

}  // namespace passes
