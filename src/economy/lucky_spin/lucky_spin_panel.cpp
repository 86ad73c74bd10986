/*
 * Runs the prize wheel's panel: it decides which spin is on offer, pays the prize and then plays
 * the turn that leads to it. Free, video and bought spins all end in OnSpin, which differs for
 * them only in the multiple. The time of the next free spin lives in the preferences, so it
 * outlasts the panel, and the buttons are matched to it on every update.
 */
#include "economy/lucky_spin/lucky_spin_panel.h"

#include "core/audio_controller.h"
#include "economy/home_access.h"
#include "economy/lucky_spin/lucky_spin_item.h"
#include "engine/log.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "services/ads/ads_controller.h"
#include "services/purchases/cooking_iap_button.h"

namespace economy {

using namespace engine;
using services::AdsController;

namespace {

constexpr const char* NEXT_FREE_SPIN = "TimeLineResetFreeSpin";
constexpr int FULL_TURNS = 7;
constexpr float SECONDS_PER_TURN = 0.4f;
constexpr float CLOSING_SECONDS = 0.3f;

const LuckySpinItem& DrawSegment() {
    return SegmentAt(WheelSegments(), Random().Range(0.f, 100.f));
}

}  // namespace

int LuckySpinPanel::SecondsToFreeSpin() {
    const auto next = DateTime::ParseIso(platform::Prefs().GetString(NEXT_FREE_SPIN));
    // A missing or unreadable time counts as due. Rounding up keeps the result at 1 until the last
    // fraction of a second has passed, and the clamp turns past times into 0 and keeps the value
    // within an int.
    return next ? int(std::clamp(std::ceil(*next - platform::LocalNow()), 0., 1e9)) : 0;
}

void LuckySpinPanel::OnCreate() {
    view = BuildLuckySpinView(GetObject(), BOUGHT_MULTIPLE);
    view.freeButton->onClick.Connect(*this, [this] { OnSpinFree(); });
    view.adsButton->onClick.Connect(*this, [this] { OnSpinAds(); });
    view.iapButton->onPurchaseComplete.Connect(*this, [this] { OnSpinIAP(); });
    view.exitButton->onClick.Connect(*this, [this] { OnHide(); });
    SwitchAdsAndFreeButton();
    Open();
}

void LuckySpinPanel::SwitchAdsAndFreeButton() {
    const int seconds = SecondsToFreeSpin();
    SetActive(view.freeButton, seconds == 0);
    SetActive(view.adsButton, seconds > 0);
    SetActive(view.timeToFreeSpinText, seconds > 0);
    // The video button can be visible yet disabled, for as long as no rewarded video is loaded.
    view.adsButton->SetInteractable(AdsController::Instance().IsRewardAdsLoaded());
    CounterTimeToSpinFree();
}

void LuckySpinPanel::CounterTimeToSpinFree() {
    const TimeSpan wait(SecondsToFreeSpin());
    view.timeToFreeSpinText->Set(
        fmt::format("{}: {}h:{}m:{}s", Tr("lucky_spin_next_free_text"), wait.hours, wait.minutes, wait.seconds));
}

void LuckySpinPanel::OnSpinFree() {
    if (SecondsToFreeSpin() > 0) return;
    ResetTimeFreeSpin();
    OnSpin(1);
}

void LuckySpinPanel::ResetTimeFreeSpin() {
    // The wait runs to midnight, not for 24 hours: after a free spin at 15:00 the next is due in
    // nine hours.
    platform::Prefs().SetString(NEXT_FREE_SPIN, platform::LocalNow().Midnight().AddDays(1).ToIso());
}

void LuckySpinPanel::OnSpinAds() {
    AdsController::Instance().WatchOffer(
        *this, {"", "lucky_spin_ads", "Lucky_Spin_Ads"}, [this] { isWatchedAds = true; },
        [this] {
            // The exchange clears the flag as it reads it, so one watched video pays for one spin,
            // and an unwatched one pays for none.
            if (std::exchange(isWatchedAds, false)) OnSpin(1);
        });
}

void LuckySpinPanel::GrantBoughtSpinUnseen() {
    const LuckySpinItem& segment = DrawSegment();
    segment.OnCollect(BOUGHT_MULTIPLE);
    log::Info("The bought spin lands on item {} and gives {}", segment.prize.ItemID,
              segment.prize.Quantity * BOUGHT_MULTIPLE);
}

void LuckySpinPanel::OnSpin(int multiple) {
    turn.Complete();  // a purchase can arrive at any time
    // A copy, because the completion callback below needs the segment after this call has
    // returned.
    const LuckySpinItem finalItem = DrawSegment();
    finalItem.OnCollect(multiple);
    // A closing panel has no time for a turn, so the prize, already granted, is shown at once.
    if (IsClosing()) return finalItem.OnOpenRewardPanel(multiple);

    core::PlaySfx("spin");
    view.controls->interactable = false;
    // For a segment at 90 degrees this is 2610, or 7.25 turns in 2.9 seconds. Ending at -2610
    // brings that segment under the pointer.
    const float degrees = FULL_TURNS * 360 + finalItem.rotationZ;
    turn = Tweens()
               .Value(std::fmod(view.wheelObject->rotation, 360.f), -degrees, degrees / 360 * SECONDS_PER_TURN,
                      [this](float angle) { TurnTo(angle); })
               .Eased(Ease::OutCubic)
               .OnComplete([this, finalItem, multiple] {
                   view.controls->interactable = true;
                   finalItem.OnOpenRewardPanel(multiple);
               });
}

/// Each peg that passes flicks the pointer.
void LuckySpinPanel::TurnTo(float degrees) {
    constexpr float FLICK_DEGREES = 22;
    const float segment = 360.f / WheelSegments().size();
    // Pegs sit on the borders, half a segment from each centre. With 45-degree segments, -22.5
    // gives 0 and a full flick, -30 gives a sixth and half a flick, and from a third onwards the
    // pointer hangs straight, as it does when the wheel rests on a centre.
    const float sincePeg = std::fmod(segment / 2 - degrees, segment) / segment;
    view.wheelObject->rotation = degrees;
    view.pointer->rotation = FLICK_DEGREES * Clamp01(1 - 3 * sincePeg);
}

void LuckySpinPanel::OnHide() {
    if (!turn.IsActive() && Close(CLOSING_SECONDS)) Home().SetShowUI();
}

}  // namespace economy
