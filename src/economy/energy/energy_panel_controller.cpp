/*
 * Sells a full refill for rubies, or grants a point for a watched video. Both ways change the
 * saved energy first and then meet in Complete, which saves, plays the sound, informs the opener
 * and closes the panel. The opener's callback also decides where a player with too few rubies is
 * sent.
 */
#include "economy/energy/energy_panel_controller.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "economy/home_access.h"
#include "level/game_controller.h"
#include "level/panels/game_play_buy_ruby.h"
#include "services/ads/ads_controller.h"
#include "services/analytics/api_controller.h"
#include "services/analytics/resource_log.h"

namespace economy {

using core::Data;

namespace {

/// Both the ad setting's name and the place in analytics.
constexpr const char* PLACE = "energy_panel";
constexpr float CLOSING_SECONDS = 0.1f;

}  // namespace

EnergyPanelController& EnergyPanelController::Spawn(engine::Object& parent, engine::Action onBuyCallback) {
    platform::GetAnalytics().LogEvent("energy", {{"click", 1}});
    auto& panel = ui::AddPanel<EnergyPanelController>(parent, "energy_panel");
    panel.onBuyCompleted = std::move(onBuyCallback);
    panel.Open();
    return panel;
}

void EnergyPanelController::OnCreate() {
    // Asked once per panel, so the layout stays the same while it is open.
    const bool offersVideo = services::AdsController::Instance().PresentOffer(PLACE);
    view = BuildEnergyPanelView(GetObject(), Data().MaxEnergy(), REFILL_PRICE, offersVideo);
    view.refillBtn->onClick.Connect(*this, [this] { OnClickBuyEnergy(); });
    view.videoRewardBtn->onClick.Connect(*this, [this] { OnClickShowVideo(); });
    view.close->onClick.Connect(*this, [this] { OnHide(); });
}

void EnergyPanelController::OnClickBuyEnergy() {
    // Exactly 40 rubies are enough; 39 lead to the ruby offer, with nothing spent.
    if (Data().Ruby() < REFILL_PRICE) return OfferRubies();

    platform::GetAnalytics().LogEvent("energy", {{"fill", Data().MaxEnergy()}});
    Data().AddRuby(-REFILL_PRICE);
    services::LogRubyFlow(services::FlowType::Sink, PLACE, REFILL_PRICE);
    services::APIController::Instance().LogEventSpentRuby(REFILL_PRICE, "buy_energy");
    // Sets the cap instead of adding to what is left, so the price is the same however much energy
    // remains.
    Data().SetEnergy(Data().MaxEnergy());
    Complete();
}

void EnergyPanelController::OfferRubies() {
    // A callback stands for the home screen, where the shop can be found. A level passes none and
    // gets its own ruby window, beside this panel under the same parent.
    if (onBuyCompleted) {
        OpenRubyShop();
    } else {
        level::GamePlayBuyRuby::Spawn(*GetObject().Parent());
    }
}

void EnergyPanelController::OnClickShowVideo() {
    if (auto* game = level::GameController::TryInstance()) game->SetShowAds(true);
    // Keeps a second video or a purchase from starting while this video runs.
    view.videoRewardBtn->SetInteractable(false);
    view.refillBtn->SetInteractable(false);
    services::AdsController::Instance().WatchOffer(*this, {PLACE, PLACE, "Energy"}, [this] {
        Data().IncreaseOneEnergy();
        Complete();
    });
}

void EnergyPanelController::Complete() {
    // Saved before the callback, so the gain is on record before it is celebrated.
    Data().SaveData(true);
    core::PlaySfx("reward");
    if (onBuyCompleted) onBuyCompleted();
    OnHide();
}

void EnergyPanelController::OnHide() {
    Close(CLOSING_SECONDS);
}

}  // namespace economy
