/*
 * Keeps the two barbecue buttons on the home screen in step with the rules of the event and its
 * packs. `CheckBuyPack` is the single point of refresh: it runs shortly after the start, when
 * either countdown ends and when the pack panel closes. It asks for the current state each time
 * and restarts the countdowns from it, so an error in counting does not build up from one run to
 * the next.
 */
#include "passes/barbecue/bbq_event_pack_controller.h"

#include "core/pref_keys.h"
#include "economy/home_access.h"
#include "passes/barbecue/barbecue.h"
#include "passes/barbecue/bbq_event_pack_panel_controller.h"
#include "platform/analytics.h"
#include "platform/preferences.h"

namespace passes {

using core::HomeSlot;
using economy::Home;
using engine::SetActive;

namespace {

constexpr float START_DELAY = 0.1f;
/// The introduction previews the restaurant's first box.
constexpr int PREVIEW_ENERGY_MINUTES = 15, PREVIEW_ITEMS = 3;

ui::KitButton& AddButton(HomeSlot slot, const char* name, const char* picture, ui::Tone tone) {
    ui::KitButton& button = ui::FeatureButton(Home().AddButtonSlot(slot), name, picture, {}, tone).button;
    // Hidden until the first `CheckBuyPack` has decided whether the button has anything to show.
    button.GetObject().SetActive(false);
    return button;
}

}  // namespace

void BBQEventPackController::OnCreate() {
    eventBtn = AddButton(HomeSlot::BarbecueEvent, "barbecue_event", "passes/barbecue/grill", ui::Tone::Green);
    eventBtn->onClick.Connect(*this, [] { Home().OnClickOpenEventLevelPanel(barbecue::CHAPTER); });
    eventCountdown = GetObject().Add<Countdown>(eventBtn->label, events::countdown::ThreeUnits);

    packBtn = AddButton(HomeSlot::BarbecuePack, "barbecue_pack", "passes/barbecue/pack_1", ui::Tone::Red);
    packBtn->onClick.Connect(*this, [this] { OnClickOpenPanel(); });
    packCountdown = GetObject().Add<Countdown>(packBtn->label, events::countdown::ThreeUnits);
}

void BBQEventPackController::OnStart() {
    After(START_DELAY, [this] { CheckBuyPack(); });
}

void BBQEventPackController::CheckBuyPack() {
    CheckOffer();
    CheckEvent();
}

void BBQEventPackController::CheckOffer() {
    // No pack countdown is started on this path, so the button appears only when something else
    // calls `CheckBuyPack` after the level is reached.
    if (!barbecue::ArePacksUnlocked()) return SetActive(packBtn, false);
    const barbecue::Offer offer = barbecue::CurrentOffer();
    SetActive(packBtn, offer.card != nullptr);
    // Also runs while no card is on offer and the button is hidden: its end is what brings the
    // button back for the next round.
    StartCountDownTimePack(offer.secondsLeft);
}

void BBQEventPackController::CheckEvent() {
    // Has to come before `SecondsLeft`, which otherwise takes the present as the start and would
    // grant the full 15 days again at each check.
    if (barbecue::IsRunning()) barbecue::StampFirstStart();
    const double eventTime = barbecue::SecondsLeft().value_or(0);
    SetActive(eventBtn, eventTime > 0);
    if (eventTime <= 0) {
        eventCountdown->Stop();
        // Closing the panel calls `CheckBuyPack` through the callback from `OpenPackPanel`, so
        // this method can be entered again before it returns.
        if (panel) panel->OnHide();
        Home().HideEventLevelPanel(barbecue::CHAPTER);
        return;
    }
    StartCountDownTimeEvent(eventTime);
    if (platform::Prefs().GetInt(core::pref::HAS_SHOW_BBQ_INTRO) == 0)
        Home().ShowEventRewardIntro(0, 0, PREVIEW_ENERGY_MINUTES, PREVIEW_ITEMS);
}

void BBQEventPackController::StartCountDownTimePack(double seconds) {
    packCountdown->Run(seconds, Guarded([this] { CheckBuyPack(); }));
}

void BBQEventPackController::StartCountDownTimeEvent(double seconds) {
    eventCountdown->Run(seconds, Guarded([this] { CheckBuyPack(); }));
}

void BBQEventPackController::OnClickOpenPanel() {
    if (taps.Accept()) OpenPackPanel();
}

void BBQEventPackController::OpenPackPanel() {
    platform::GetAnalytics().LogEvent("bbq_event_panel", {{"open", 1}});
    // The callback refreshes the buttons as soon as the panel closes, since a purchase in it
    // restarts the rotation.
    panel = ui::AddPanel<BBQEventPackPanelController>(Home().CameraCanvas(), "barbecue_panel",
                                                      Guarded([this] { CheckBuyPack(); }));
    economy::MarkPopupShown();
}

}  // namespace passes
