/*
 * Puts an event's introduction over the home screen and raises the event's real button above it,
 * so that the button in the home slot is the one tapped. Show builds the panel, connects the tap
 * and brings the home buttons into view; OnUpdate keeps the rays on the button, and OnDestroy
 * gives it back its layer and hides it.
 */
#include "events/common/event_tutorial.h"

#include "core/home_screen.h"
#include "ui/pointing.h"

namespace events {

using namespace engine;

namespace {

constexpr int BUTTON_LAYER = layer::OVERLAY + 1;
constexpr float HUD_CHECK_SECONDS = 0.6f;
constexpr Vec2 HAND_OFFSET{0, -30};

}  // namespace

EventTutorial& EventTutorial::Show(const Content& content, Button& button, Action onTap) {
    const Ref home = Find<core::HomeScreen>();
    auto& tutorial = ui::AddPanel<EventTutorial>(home->OverlayCanvas(), "event_introduction", button);
    tutorial.Present(content);
    button.onClick.Connect(tutorial, [&tutorial, onTap = std::move(onTap)] {
        // A tap that arrives once the introduction has closed must not run onTap a second time.
        if (!tutorial.IsOpen()) return;
        tutorial.Disappear(0);
        SetActive(tutorial.button, false);
        onTap();
    });
    home->SetShowUI();
    home->ArrangeButtons();
    tutorial.Appear();
    return tutorial;
}

void EventTutorial::OnCreate() {
    button->GetObject().layer = BUTTON_LAYER;
    SetActive(button, true);
    // The empty handler swallows the back action, so the introduction ends through its button.
    GetInput().HandleBack(
        *this, [] {}, layer::OVERLAY);
    // A panel that opens underneath slides the buttons away, which would leave nothing to tap.
    Tweens().Every(HUD_CHECK_SECONDS, HUD_CHECK_SECONDS, [this] {
        if (!Screen().Bounds().Contains(button->GetObject().WorldPosition()))
            Ref(Find<core::HomeScreen>())->SetShowUI();
    });
}

void EventTutorial::Present(const Content& content) {
    ui::Dim(GetObject());
    focus = GetObject().AddChild("focus");
    ui::Rays(*focus, {}, 380);

    Object& body = ui::PanelBody(GetObject(), {}, {-90, 0});
    ui::Rays(body, {110, 110}, 640, ui::ShadesOf(content.tone).light);
    ui::Animate(ui::Icon(body, content.picture, {110, 110}, 300).GetObject(), "Bob");
    ui::Sparkles(body, {110, 110}, {460, 340});
    ui::Ribbon(body, content.title, {110, 350}, 700, content.tone);
    ui::Figure(body, "chef", "point", {-440, -250});
    ui::SpeechBubble(body, content.text, {110, -220}, {660, 250}, ui::Tail::Left);

    ui::Hand& hand = ui::AddHand(GetObject());
    // One layer above the raised button, or the button could cover the hand.
    hand.GetObject().layer = BUTTON_LAYER + 1;
    hand.PointAt(button->GetObject(), HAND_OFFSET);
}

void EventTutorial::OnUpdate() {
    focus->SetWorldPosition(button->GetObject().WorldPosition());
}

void EventTutorial::OnDestroy() {
    // The button may be gone already. Otherwise, hiding it here covers an end that came without a
    // tap.
    if (!button) return;
    button->GetObject().layer.reset();
    SetActive(button, false);
}

}  // namespace events
