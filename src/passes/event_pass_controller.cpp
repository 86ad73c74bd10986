/*
 * Keeps one pass's button on the home screen in step with the state in the preferences. OnStart
 * settles a run whose time is up and decides whether the button shows; OnUpdate counts down to
 * packTimeStamp, and at zero hides the button and runs the energy cap's revert. TryIntroduce
 * starts a new player's run, and the tap on the introduction joins the pass and opens its panel.
 * packTimeStamp is a copy of the stored personal end, so it has to be read again after that end
 * moves.
 */
#include "passes/event_pass_controller.h"

#include <algorithm>

#include "core/live/event_stores.h"
#include "economy/coach_mark.h"
#include "economy/countdown.h"
#include "economy/home_access.h"
#include "events/common/event_clock.h"
#include "passes/track/event_pass_panel_controller.h"
#include "platform/clock.h"

namespace passes {

using economy::Home;
using engine::SetActive;

EventPassController& EventPassController::Of(const PassRecord& record) {
    // The record is matched by its address, so it has to be the shared one and not a copy, and a
    // controller for it must exist.
    const auto all = engine::FindAll<EventPassController>();
    return **std::ranges::find(all, &record, [](const auto* controller) { return &controller->pass.Record(); });
}

void EventPassController::OnCreate() {
    const PassRecord& record = pass.Record();
    const auto addButton = [&](std::string name) {
        const auto parts =
            ui::FeatureButton(GetObject(), std::move(name), record.Picture("badge"), {}, record.look.tone);
        parts.button.GetObject().SetActive(false);
        return parts;
    };
    const ui::FeatureButtonParts button = addButton(record.name);
    epBtn = button.button;
    noti = button.alert.Named(fmt::format("{}_dot", record.name));
    epBtn0 = addButton(fmt::format("{}_new", record.name)).button;
    // The twin gets no handler here: while it shows, the introduction's callback answers the tap.
    epBtn->onClick.Connect(*this, [this] { OnClickOpenPanel(); });
}

void EventPassController::OnStart() {
    if (!pass.IsActive()) return;
    CheckDoneEvent();
    RefreshNoti();
}

void EventPassController::OnUpdate() {
    // For a pass that is switched off at the start packTimeStamp stays 0, which counts as past the
    // end, so a revert left armed still runs.
    const double left = packTimeStamp - economy::LocalSeconds();
    if (left <= 0 || pass.IsDone()) SetActive(epBtn, false);
    // A cap that is claimed in the days of grace lasts as long as they do.
    if (left <= 0) return CheckTimeEndEvent();
    if (epBtn->IsRunning()) epBtn->label->Set(events::countdown::TwoUnits(left));
    if (epBtn0->IsRunning()) epBtn0->label->Set(events::countdown::TwoUnitsTight(left));
}

bool EventPassController::TryIntroduce() {
    if (!pass.IsOpenToPlayer() || pass.WasIntroduced()) return false;
    // Begin must not run again while the introduction is up, since it would reset the personal end
    // and the tickets.
    if (intro) return true;
    pass.Begin();
    packTimeStamp = pass.PersonalEnd();
    SetActive(epBtn0, true);
    Home().ArrangeButtons();

    const std::string name = pass.Record().name;
    const economy::CoachMark::Content content{
        .name = name + "_intro", .text = engine::Caption::Key(name + "_intro"), .target = epBtn0->GetObject()};
    intro = economy::CoachMark::Show(Home().OverlayCanvas(), content, Guarded([this] { OnTapIntro(); }));
    return true;
}

void EventPassController::OnTapIntro() {
    pass.Join();
    SetActive(epBtn0, false);
    OpenPackPanel();
}

bool EventPassController::TryOpenOnArrival() {
    if (!pass.IsOpenToPlayer() || !pass.WasIntroduced()) return false;
    Home().SetOpenEventPanel(true);
    OpenPackPanel();
    return true;
}

void EventPassController::OnClickOpenPanel() {
    if (taps.Accept()) OpenPackPanel();
}

void EventPassController::OpenPackPanel() {
    if (panel && panel->IsOpen()) return;
    panel = ui::AddPanel<EventPassPanelController>(Home().CameraCanvas(), fmt::format("{}_panel", pass.Record().name),
                                                   pass);
    packTimeStamp = pass.PersonalEnd();
    RefreshNoti();
}

bool EventPassController::CanDisplayPack() const {
    return pass.Record().settings().IsInWindow() || !isDoneEvent;
}

void EventPassController::CheckDoneEvent() {
    CanDisplayPack() ? CalculateTimeAndDisplay() : SetActive(epBtn, false);
}

void EventPassController::CalculateTimeAndDisplay() {
    // Ending comes first, so that IsDone below already counts a run whose time has just passed.
    pass.EndIfDue();
    packTimeStamp = pass.PersonalEnd();
    const bool hasStarted = platform::LocalNow() > pass.Record().settings().StartTime();
    const bool isRunning = pass.IsActive() && hasStarted && pass.WasIntroduced() && !pass.IsDone();
    SetActive(epBtn, isRunning);
    if (isRunning) pass.CapRevert().Arm();
}

void EventPassController::CheckTimeEndEvent() {
    pass.CapRevert().RunIfArmed();
}

void EventPassController::RefreshNoti() {
    // The order matters: CheckNoti lights the dot for paid rewards without asking for the gold
    // pass, and CheckUnactiveNoti then puts it out if the player can take neither side.
    CheckNoti();
    CheckUnactiveNoti();
}

void EventPassController::CheckNoti() {
    if (pass.HasWaitingReward(Side::Free) || pass.HasWaitingReward(Side::Paid)) noti->SetActive(true);
}

void EventPassController::CheckUnactiveNoti() {
    const bool isPaidWaiting =
        pass.IsBought() && (pass.HasWaitingReward(Side::Paid) || pass.CanClaim(Side::Paid, CHEST));
    if (!isPaidWaiting && !pass.HasWaitingReward(Side::Free)) noti->SetActive(false);
}

void EventPassController::FlyTickets(engine::Vec2 from, bool isFirstWin) {
    if (!pass.ShowsTickets(isFirstWin)) return;
    Home().IncreaseEvent(from, TICKETS_PER_WIN, pass.Record().Picture("ticket"), GetObject());
}

}  // namespace passes
