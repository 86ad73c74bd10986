#include "passes/gold/gold_pass_panel_controller.h"

#include "economy/home_access.h"
#include "passes/event_pass_controller.h"
#include "passes/gold/gold_pass_view.h"
#include "passes/track/event_pass_panel_controller.h"
#include "services/analytics/api_controller.h"
#include "services/purchases/purchase_listener.h"

namespace passes {
namespace {

constexpr const char* PANEL_NAME = "gold_pass_panel";

}  // namespace

GoldPassPanelController& GoldPassPanelController::SpawnOver(EventPassPanelController& track, Pass pass) {
    return ui::AddPanel<GoldPassPanelController>(track.GetObject(), PANEL_NAME, pass, track, false);
}

void GoldPassPanelController::SpawnFromShop(Pass pass) {
    ui::AddPanel<GoldPassPanelController>(economy::Home().CameraCanvas(), PANEL_NAME, pass, nullptr, true);
}

void GoldPassPanelController::SettleUntakenPayments() {
    using services::Untaken;
    const auto settle = [](const PassRecord& record) {
        const Pass pass(record);
        if (pass.SellsGoldPass()) return Untaken::Waits;
        // Bought already, or this player's run of it is over: there is nothing left for it to open.
        if (pass.IsBought() || (pass.IsActive() && pass.WasIntroduced())) return Untaken::NothingNew;
        // Switched off, or never joined within its window: the pass is gold when it comes again.
        pass.Buy();
        return Untaken::Given;
    };
    for (const PassRecord* record : ALL_PASSES) {
        services::PurchaseListener::Instance().SettleUntaken(
            record->goldPassProduct, {.consume = false, .settle = [record, settle] { return settle(*record); }});
    }
}

void GoldPassPanelController::OnCreate() {
    const GoldPassView view = BuildGoldPassView(GetObject(), pass);
    view.buy->consumePurchase = false;  // bought once for good
    view.close->onClick.Connect(*this, [this] { OnClickClosePanel(); });
    view.buy->onPurchaseComplete.Connect(*this, [this] { OnClickBuy(); });
    Open();
}

void GoldPassPanelController::OnClickBuy() {
    pass.Buy();
    if (track) track->OnGoldPassBought();
    EventPassController::Of(pass.Record()).RefreshNoti();
    services::APIController::Instance().LogEventPassUserBuySuccess(std::to_string(pass.ShownLevel()),
                                                                   pass.Record().family);
    OnHide();
}

void GoldPassPanelController::OnClickClosePanel() {
    if (!Close() || !isOpenInShop) return;
    // The button waits for it, since this panel is gone by then.
    EventPassController::Of(pass.Record()).AfterReal(CLOSE_SECONDS, economy::OpenRubyShop);
}

}  // namespace passes
