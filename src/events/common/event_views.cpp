/*
 * Builds the shared look of the events: home buttons, the panel window with its information page,
 * tutorial tips and rows of prizes. The building functions create objects and hand back
 * references, while EventPanel and the controllers connect the taps and decide what shows.
 * EventLook supplies the name, colour and pictures, from which text keys, object names and art
 * paths are put together.
 */
#include "events/common/event_views.h"

#include "engine/rig.h"
#include "ui/pointing.h"

namespace events {

using namespace engine;
using ui::Tone;

namespace {

constexpr Vec2 WINDOW_SIZE{1340, 900};
constexpr Vec2 COUNTDOWN_SIZE{300, 60};
constexpr float PRIZE_PITCH = 130;

void AddInfoSteps(Object& page, const EventLook& look) {
    constexpr float PITCH = 450;
    const int count = int(look.steps.size());
    for (int i = 0; i < count; ++i) {
        const float x = ui::RowX(i, count, PITCH);
        Object& card = ui::Card(page, {x, 50}, {370, 460}, ui::Solid(look.tone, 44));
        ui::Card(card, {}, {340, 430}, ui::Outlined(ui::CREAM, 32));
        ui::Animate(ui::Icon(card, look.steps[i], {0, 85}, 190).GetObject(), "Bob");
        // The texts and badges count from 1, so i = 0 reads the key that ends in "info_1" and
        // carries the badge 1.
        ui::Label(card, look.Text(fmt::format("info_{}", i + 1)), {0, -115}, {310, 180}, ui::Body(34));
        ui::CountBadge(card, std::to_string(i + 1), {-160, 205}, Tone::Gold, 76);
        // Half a pitch back, 225, puts the arrow between this card and the one before; the first
        // card has none before it.
        if (i > 0) ui::Icon(page, "icons/arrow_right", {x - PITCH / 2, 50}, 80);
    }
}

void AddInfoLayer(Object& root, const EventLook& look, EventFrame& frame) {
    frame.infoLayer = root.AddChild("event_info_page").FillParent();
    Object& page = *frame.infoLayer;
    ui::Dim(page, ui::VEIL.Faded(0.6f)).Named("Veil");
    ui::Ribbon(page, look.Text("title"), {0, 400}, 880, look.tone);
    AddInfoSteps(page, look);
    frame.countDownText2 = ui::Counter(page, "icons/clock", {}, {0, -345}, COUNTDOWN_SIZE);
    ui::Animate(ui::Label(page, "event_tap_to_continue"_tr, {0, -445}, {900, 70}, ui::Heading(46)).GetObject(),
                "Pulse");
    // Added last so that it lies over the rest of the page and a tap anywhere reaches it.
    frame.btnCloseInfo = ui::TapAnywhere(page, "event_info_close");
    page.SetActive(false);
}

}  // namespace

Caption EventLook::Text(std::string_view what) const {
    return Caption::Key(Name(what));
}

std::string EventLook::Name(std::string_view what) const {
    return fmt::format("{}_{}", name, what);
}

std::string EventLook::Art(std::string_view what) const {
    return fmt::format("events/{}/{}", name, what);
}

EventButtonView BuildEventButton(Object& slot, const EventLook& look, std::string_view what) {
    const ui::FeatureButtonParts parts = ui::FeatureButton(slot, look.Name(what), look.icon, {}, look.tone);
    parts.button.icon->GetObject().Sized({96, 96});
    parts.button.GetObject().SetActive(false);
    return {parts.button, parts.alert};
}

ui::ProgressBar& AddButtonBar(const EventButtonView& view, Tone tone) {
    ui::ProgressBar& bar = ui::Bar(view.button->GetObject(), {0, -21}, {128, 30}, tone);
    bar.label->style.size = 22;
    return bar;
}

EventFrame BuildEventFrame(Object& root, const EventLook& look, FramePlaces places) {
    // The window's own close button is left out because btnClose below takes its place, at (652,
    // 428), which is 18 and 22 in from the corner at (670, 450).
    const ui::WindowParts window = ui::Window(root, {}, WINDOW_SIZE, {.frame = look.tone, .closable = false});
    Object& body = window.body;
    ui::Picture(body, look.Art("scenery"));

    // Whatever the event adds comes later in the tree, so the frame's own parts are drawn nearer.
    Object& controls = body.AddChild("controls");
    // A lower z is drawn nearer: the controls are at -1, the tips at -2 and the information page
    // at -3.
    controls.z = -1;
    ui::Ribbon(controls, look.Text("title"), {0, WINDOW_SIZE.y / 2}, 860, look.tone);
    EventFrame frame{
        .mainLayer = body,
        .countDownText = ui::Counter(controls, "icons/clock", {}, places.countdown, COUNTDOWN_SIZE),
        .btnClose = ui::CloseButton(controls, WINDOW_SIZE / 2 - Vec2{18, 22}),
        .btnInfo = ui::IconButton(controls, "event_info", "icons/question", {-646, 424}, Tone::Blue, 96),
        .btnGo = ui::TextButton(controls, "event_go", "event_play"_tr, places.go, Tone::Green, {300, 108}),
        .btnCheat = ui::IconButton(controls, "event_cheat", "icons/plus", {-540, 440}, Tone::Grey, 70),
    };
    AddInfoLayer(root, look, frame);
    frame.infoLayer->z = -3;
    return frame;
}

Button& AddTip(Object& parent, Caption text, Object& subject) {
    Object& tip = parent.AddChild("tip").FillParent();
    tip.z = -2;
    ui::AddSpotlight(tip).Reveal(subject);
    // Keeps the bubble away from the subject: one at y = 0 gets it low, at -370, and one at y =
    // -200 gets it high, at 230.
    const float y = subject.WorldPosition().y > -100 ? -370 : 230;
    ui::Figure(tip, "chef", "talk", {-500, y + 20}, 0.7f);
    ui::SpeechBubble(tip, std::move(text), {110, y}, {860, 190}, ui::Tail::Left);
    ui::Animate(ui::Icon(tip, "icons/arrow_right", {520, y - 80}, 70).GetObject(), "Pulse");
    return ui::TapAnywhere(tip, "event_tip");
}

std::string BoxPicture(int grade, bool open) {
    return fmt::format("events/boxes/{}_{}", open ? "open" : "closed", grade);
}

void PrizeView::Show(std::string newPicture, Caption newAmount) const {
    picture->picture = std::move(newPicture);
    amount->Set(std::move(newAmount));
    root->SetActive(true);
}

PrizeView AddPrize(Object& parent, Vec2 at, float size) {
    Object& root = parent.AddChild("prize", at, {size, size});
    // The parts scale with `size`: at 100 the picture is 82 across and sits 10 above the centre,
    // and the amount is 115 by 46, 36 below it.
    const PrizeView prize{
        root, ui::Icon(root, {}, {0, size * 0.1f}, size * 0.82f),
        ui::Label(root, {}, {0, -size * 0.36f}, {size * 1.15f, size * 0.46f}, ui::Heading(size * 0.32f))};
    prize.amount->style.wraps = false;
    return prize;
}

void PrizeBubble::PopUp() const {
    std::vector<Object*> shown;
    for (const PrizeView& prize : prizes) {
        // Looks at the prize's own state, because the bubble around it may still be hidden at this
        // point.
        if (prize.root->IsActiveSelf()) shown.push_back(prize.root.Get());
    }
    const int count = int(shown.size());
    for (int i = 0; i < count; ++i) shown[i]->At(ui::RowX(i, count, PRIZE_PITCH), 0);
    // Three prizes give 3 * 130 + 40 = 430, and one gives 170.
    root->size.x = PRIZE_PITCH * float(count) + 40;
    root->SetActive(count > 0);
    ui::Animate(*root, "Pop");
}

PrizeBubble AddPrizeBubble(Object& parent, Vec2 at, int capacity, ui::Tail tail) {
    PrizeBubble bubble{ui::SpeechBubble(parent, {}, at, {PRIZE_PITCH, 156}, tail).GetObject().Parent()};
    bubble.root->Named("prize_bubble").z = -1.5f;
    // All prizes start at the centre, and PopUp spreads them. A caller must deactivate those it
    // leaves unfilled, or PopUp gives them a place too.
    for (int i = 0; i < capacity; ++i) bubble.prizes.push_back(AddPrize(*bubble.root, {}, 108));
    bubble.root->SetActive(false);
    return bubble;
}

}  // namespace events
