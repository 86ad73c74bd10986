/*
 * Connects an event panel's shared controls and walks a first visit through two tips. A derived
 * panel must pass its built frame to BindFrame before the controls are used, since the other
 * methods reach them through that copy. The information, go and tip handlers call OnAction before
 * they change anything.
 */
#include "events/common/event_panel.h"

#include "core/data/data_controller.h"
#include "events/common/event_keys.h"
#include "events/event_2day_controller.h"

namespace events {

using platform::Prefs;

void EventPanel::BindFrame(const EventFrame& built) {
    frame = built;
    frame.btnClose->onClick.Connect(*this, [this] { OnHide(); });
    frame.btnInfo->onClick.Connect(*this, [this] { BTN_Click_OpenInfoLayer(); });
    frame.btnCloseInfo->onClick.Connect(*this, [this] { BTN_Click_CloseInfoLayer(); });
    frame.btnGo->onClick.Connect(*this, [this] { BTN_Click_GO(); });
    frame.btnCheat->onClick.Connect(*this, [this] { CheatCount(); });
    SetActive(frame.btnCheat, core::Data().IsTestUser());
}

void EventPanel::BTN_Click_OpenInfoLayer() {
    OnAction();
    frame.infoLayer->SetActive(true);
    frame.mainLayer->SetActive(false);
}

void EventPanel::BTN_Click_CloseInfoLayer() {
    OnAction();
    frame.infoLayer->SetActive(false);
    frame.mainLayer->SetActive(true);
}

void EventPanel::BTN_Click_GO() {
    OnAction();
    OnHide();
    Home().OnOpenMaxResInZone(core::home_tab::LEVELS);
}

void EventPanel::ShowCountdown(const std::string& text) const {
    frame.countDownText->Set(text);
    frame.countDownText2->Set(text);
}

void EventPanel::ShowFirstTutorial(const char* lessonKey, Object& first, Object& second) {
    if (Prefs().GetInt(lessonKey) != lesson::DUE) return;
    // `lessonKey` is captured as a bare pointer, so its text must live until both tips are done;
    // `second` is held by Ref.
    ShowTip("tip_1", first, [this, lessonKey, second = Ref(second)] { BTN_Click_FirstTut0_DONE(lessonKey, *second); });
}

void EventPanel::BTN_Click_FirstTut0_DONE(const char* lessonKey, Object& second) {
    ShowTip("tip_2", second, [lessonKey] { BTN_Click_FirstTut1_DONE(lessonKey); });
}

// Written only after the second tap, so a visit cut short leaves the lesson due and starts again
// from the first tip.
void EventPanel::BTN_Click_FirstTut1_DONE(const char* lessonKey) {
    Prefs().SetInt(lessonKey, lesson::SHOWN);
}

void EventPanel::ShowTip(std::string_view what, Object& subject, engine::Action onDone) {
    engine::Button& button = AddTip(GetObject(), look.Text(what), subject);
    button.onClick.Connect(*this, [this, tip = Ref(button.GetObject().Parent()), onDone = std::move(onDone)] {
        OnAction();
        // The old tip goes first, because onDone may put the next one in its place.
        tip->Destroy();
        onDone();
    });
}

}  // namespace events
