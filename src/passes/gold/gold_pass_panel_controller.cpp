#include "passes/gold/gold_pass_panel_controller.h"

#include "economy/home_access.h"
#include "passes/event_pass_controller.h"
#include "passes/gold/gold_pass_view.h"
#include "passes/track/event_pass_panel_controller.h"
#include "services/analytics/api_controller.h"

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

void GoldPassPanelController::OnCreate() {
    const GoldPassView view = BuildGoldPassView(GetObject(), pass);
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
