/*
 * Builds the parts of an overlay and arranges them, while the overlay itself decides when. After
 * SetShown either Aim or AimAtOk has to follow, since they choose between the button over the
 * target and the OK button. PlaceSpeaker comes after them, because it reads which button is active
 * and where the hand points.
 */
#include "guidance/overlays/overlay_view.h"

#include <algorithm>

#include "engine/rig.h"

namespace guidance {

using namespace engine;

namespace {

/// Both buttons have this name, and only one of them is shown at a time.
constexpr const char* BUTTON_NAME = "tutorial_tap";

constexpr Vec2 SPEAKER_SIZE{960, 430};
/// Where the chef and her bubble may stand, best first. All of them fit a 4:3 screen.
constexpr Vec2 SPEAKER_PLACES[]{{220, 220}, {220, -300}, {-220, 220}, {-220, -300}, {220, 310}, {-220, 310}};
constexpr Vec2 BUBBLE_AT{-160, 60}, BUBBLE_SIZE{620, 230}, OK_AT{-160, -125}, CHEF_AT{325, 0};
constexpr float CHEF_SCALE = 0.8f;
constexpr float FRAME_MARGIN = 12;
/// What the glove covers, from its fingertip, and where on the OK button it leaves the label in sight.
constexpr Rect GLOVE{{-20, -170}, {170, 20}};
constexpr Vec2 FINGER_ON_OK{105, -15};

void AddFrame(Object& parent) {
    Object& frame = parent.AddChild("frame").FillParent();
    frame.Add<Box>(BoxStyle{ui::YELLOW.Faded(0), ui::YELLOW.Faded(0), 44, ui::YELLOW, 7});
    // Runs in real time, so the frame goes on pulsing while an overlay has stopped the clock.
    Tweener(frame).Fade(frame, 0.35f, 0.5f).Loops(Tween::FOREVER, Loop::Yoyo).RealTime();
}

void Cover(Object& object, Rect world) {
    object.Sized(world.Grown(FRAME_MARGIN).Size()).SetWorldPosition(world.Centre());
}

// Sums the overlaps one by one, so an area that two rectangles share counts twice.
float HiddenArea(Vec2 speakerAt, const std::vector<Rect>& rects) {
    float area = 0;
    for (const Rect& rect : rects) {
        const Rect hidden = rect.Intersection(Rect::Around(speakerAt, SPEAKER_SIZE));
        if (!hidden.IsEmpty()) area += hidden.Size().x * hidden.Size().y;
    }
    return area;
}

}  // namespace

OverlayView BuildOverlayView(Object& root) {
    OverlayView view;
    view.mask = ui::AddSpotlight(root);
    view.speaker = ui::PanelBody(root, SPEAKER_SIZE);
    view.chef = ui::Figure(*view.speaker, "chef", "talk", CHEF_AT, CHEF_SCALE);
    view.chef->flipped = true;
    view.tutorialMessage = ui::SpeechBubble(*view.speaker, {}, BUBBLE_AT, BUBBLE_SIZE, ui::Tail::Right);
    view.okBtn = ui::TextButton(*view.speaker, BUTTON_NAME, "tut_ok"_tr, OK_AT, ui::Tone::Green, {300, 104});
    view.focusBtn = ui::BareButton(root, BUTTON_NAME, {}, {});
    AddFrame(view.focusBtn->GetObject());
    view.hand = ui::AddHand(root);
    return view;
}

void OverlayView::SetShown(bool shown) const {
    SetActive(mask, shown);
    SetActive(speaker, shown);
    SetActive(hand, shown);
    // The focus button stays off even when the rest is shown, until Aim has laid it over a target.
    SetActive(focusBtn, false);
}

void OverlayView::Aim(Rect target, Vec2 handOffset) const {
    SetActive(okBtn, false);
    SetActive(focusBtn, true);
    Cover(focusBtn->GetObject(), target);
    hand->PointAt(target.Centre() + handOffset);
}

void OverlayView::AimAtOk() const {
    SetActive(okBtn, true);
    SetActive(focusBtn, false);
    // The OK button moves with the speaker, so this holds only until she is placed anew; the
    // overlay's next update aims again.
    hand->PointAt(okBtn->GetObject().WorldPosition() + FINGER_ON_OK);
}

void OverlayView::PlaceSpeaker(std::vector<Rect> keepClear) const {
    // The glove counts only when it points at a target. On the OK button it belongs to the
    // speaker's own area.
    if (focusBtn->GetObject().IsActiveSelf()) {
        const Vec2 fingertip = hand->GetObject().WorldPosition();
        keepClear.push_back({fingertip + GLOVE.min, fingertip + GLOVE.max});
    }
    // The earliest place wins a tie. For a 100 by 100 target on the origin with no hand offset,
    // {220, 220} hides 4500 of the target and 2850 of the glove, {220, -300} hides 16150 of the
    // glove, and {220, 310} hides nothing and is taken. Local places are compared with world
    // rectangles, so the overlay's root must sit unscaled on the world's origin.
    speaker->At(std::ranges::min(SPEAKER_PLACES, {}, [&](Vec2 place) { return HiddenArea(place, keepClear); }));
}

Object& AddFocusMarker(Object& parent, Rect around) {
    Object& marker = parent.AddChild("focus_marker");
    Cover(marker, around);
    AddFrame(marker);
    return marker;
}

}  // namespace guidance
