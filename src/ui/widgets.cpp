// The kit's buttons and controls.

#include "ui/kit.h"

namespace ui {

using namespace engine;

namespace {

// The lip is 11% of the height, rounded to a whole unit: a height of 120 gives 13.2, so 13.
float LipHeight(Vec2 size) {
    return std::round(size.y * 0.11f);
}

// Adds the click audio along with the control. TapAnywhere and CloseButton fetch that component
// afterwards and use it without a null check, so it must be added here.
template <class Control>
Control& Pressable(Object& parent, std::string name, Vec2 at, Vec2 size) {
    Object& object = parent.AddChild(std::move(name), at, size);
    Control& control = object.Add<Control>();
    object.Add<ButtonClickAudio>();
    return control;
}

/// A raised, glossy key. What goes on it is a child of its face.
KitButton& RaisedButton(Object& parent, std::string name, Vec2 at, Tone tone, Vec2 size, float radius) {
    // Lip and face are equal cards moved apart by one lip height, and together they fill the
    // button exactly. At a height of 100 the lip is 11 and both cards are 89 high, centred at -5.5
    // and 5.5, which leaves 11 units of the lip uncovered by the face.
    KitButton& button = BareButton(parent, std::move(name), at, size);
    const float lip = LipHeight(size);
    const Vec2 faceSize = size - Vec2{0, lip};
    button.lip = Card(button.GetObject(), {0, -lip / 2}, faceSize, Solid(tone, radius)).Get<Box>();
    Object& face = Card(button.GetObject(), {0, lip / 2}, faceSize, Solid(tone, radius));
    const float gloss = faceSize.y * 0.19f;
    Card(face, {0, faceSize.y * 0.29f}, {size.x - radius * 1.3f, gloss}, Flat(WHITE.Faded(0.4f), gloss / 2));
    button.face = face.Get<Box>();
    // Comes after both cards are stored, because SetTone writes through face and lip. It also
    // replaces the gradient that Solid gave the lip with the single lip shade.
    button.SetTone(tone);
    return button;
}

// Fits a label between a left margin, chosen by the caller, and a right one of 16% of the face.
// The centre moves by half the difference of the two: on a face 89 high, a left margin of 86 and a
// right one of 14.24 move it by 35.88. The type stops growing at 60, reached when the face is 125
// high.
Text& FaceLabel(const KitButton& button, Caption caption, float left) {
    Object& face = button.face->GetObject();
    const float right = face.size.y * 0.16f;
    Text& label = Label(face, std::move(caption), {(left - right) / 2, 0}, face.size - Vec2{left + right, 8},
                        Heading(std::min(face.size.y * 0.48f, 60.f)));
    label.style.minScale = 0.4f;
    return label;
}

}  // namespace

// Needs a button from RaisedButton, as the other builders here set neither face nor lip. Only the
// two cards change colour; the gloss, icon and label keep theirs.
void KitButton::SetTone(Tone tone) {
    face->style.top = ShadesOf(tone).light;
    face->style.bottom = ShadesOf(tone).dark;
    lip->style.top = lip->style.bottom = ShadesOf(tone).lip;
}

KitButton& BareButton(Object& parent, std::string name, Vec2 at, Vec2 size) {
    return Pressable<KitButton>(parent, std::move(name), at, size);
}

KitButton& TextButton(Object& parent, std::string name, Caption label, Vec2 at, Tone tone, Vec2 size) {
    KitButton& button = RaisedButton(parent, std::move(name), at, tone, size, size.y * 0.3f);
    button.label = FaceLabel(button, std::move(label), size.y * 0.14f);
    return button;
}

KitButton& PriceButton(Object& parent, std::string name, std::string icon, Caption label, Vec2 at, Tone tone,
                       Vec2 size) {
    KitButton& button = RaisedButton(parent, std::move(name), at, tone, size, size.y * 0.3f);
    // At a height of 100 the icon is 66 wide and centred 52 from the left edge, so it spans 19 to
    // 85. The label's margin of 86 begins just past it; change these factors together.
    button.icon = Icon(button.face->GetObject(), std::move(icon), {-size.x / 2 + size.y * 0.52f, 0}, size.y * 0.66f);
    button.label = FaceLabel(button, std::move(label), size.y * 0.86f);
    return button;
}

KitButton& IconButton(Object& parent, std::string name, std::string icon, Vec2 at, Tone tone, float size) {
    KitButton& button = RaisedButton(parent, std::move(name), at, tone, {size, size}, size * 0.28f);
    button.icon = Icon(button.face->GetObject(), std::move(icon), {}, size * 0.68f);
    return button;
}

KitButton& PictureButton(Object& parent, std::string name, std::string picture, Vec2 at, Vec2 size) {
    KitButton& button = BareButton(parent, std::move(name), at, size);
    button.icon = Picture(button.GetObject(), std::move(picture), {}, size);
    return button;
}

KitButton& TapAnywhere(Object& parent, std::string name) {
    KitButton& button = BareButton(parent, std::move(name), {}, {});
    // The button is made with no size of its own and takes its parent's here.
    button.GetObject().FillParent().Get<ButtonClickAudio>()->isNotScale = true;
    return button;
}

KitButton& CloseButton(Object& parent, Vec2 at, std::string name) {
    // The touch area is 116 across and the red disc 96, so a tap up to 10 units outside the disc's
    // edge still lands within the button.
    KitButton& button = BareButton(parent, std::move(name), at, {116, 116});
    button.icon = Icon(Card(button.GetObject(), {}, {96, 96}, Solid(Tone::Red, 48)), "icons/close", {}, 62);
    button.GetObject().Get<ButtonClickAudio>()->btnClickAudio = "close";
    return button;
}

// The button is made at the origin, so the caller has to place it. The two discs, 116 and 94
// across, leave a ring of the tone 11 units wide. The name plate spans -74 to -34 and overlaps the
// foot of the ring, which ends at -46. The alert starts hidden and is handed back for the caller
// to show.
FeatureButtonParts FeatureButton(Object& parent, std::string name, std::string picture, Caption caption, Tone tone) {
    KitButton& button = BareButton(parent, std::move(name), {}, {150, 150});
    Object& root = button.GetObject();
    Card(Card(root, {0, 12}, {116, 116}, Solid(tone, 58)), {}, {94, 94}, Flat(CREAM.Faded(0.75f), 47));
    button.icon = Icon(root, std::move(picture), {0, 16}, 112);
    Object& plate = Card(root, {0, -54}, {146, 40}, Outlined(ShadesOf(tone).lip, 20));
    button.label = Label(plate, std::move(caption), {}, {134, 40}, Heading(25));
    button.label->style.wraps = false;
    button.label->style.minScale = 0.45f;
    Object& alert = AlertBadge(root, {52, 54}, 46);
    alert.SetActive(false);
    return {button, alert};
}

Toggle& Switch(Object& parent, std::string name, Vec2 at) {
    constexpr Vec2 SIZE{156, 76};
    Toggle& toggle = Pressable<Toggle>(parent, std::move(name), at, SIZE);
    // Builds the whole look of one state, with the mark opposite the knob: for "on" the knob sits
    // at 40 and the tick at -36. The knob is 82 across, so it reaches 81, 3 units past the track's
    // end at 78.
    const auto side = [&](Tone tone, float knobX, const char* mark) -> Object& {
        Object& track = Card(toggle.GetObject(), {}, SIZE, Solid(tone, SIZE.y / 2));
        Icon(track, mark, {-knobX * 0.9f, 0}, 44);
        Card(track, {knobX, 0}, {SIZE.y + 6, SIZE.y + 6}, {WHITE, SAND, SIZE.y / 2 + 3, INK, 5});
        return track;
    };
    toggle.onMark = side(Tone::Green, 40, "icons/tick");
    toggle.offMark = side(Tone::Grey, -40, "icons/close");
    // Set last, when both looks exist for the first state to choose between.
    toggle.SetOnSilently(false);
    return toggle;
}

// The white box belongs to neither state and stays beneath the green one, so only onMark is set.
// The tick is a child of onMark and goes with it.
Toggle& Checkbox(Object& parent, std::string name, Vec2 at, float size) {
    Toggle& toggle = Pressable<Toggle>(parent, std::move(name), at, {size, size});
    Card(toggle.GetObject(), {}, {size, size}, Outlined(WHITE, size / 4));
    toggle.onMark = Card(toggle.GetObject(), {}, {size, size}, Solid(Tone::Green, size / 4));
    Icon(*toggle.onMark, "icons/tick", {}, size * 0.8f);
    toggle.SetOnSilently(false);
    return toggle;
}

// Both states carry a label of their own, so the caption is copied into each and not moved. The
// type stops growing at 44, reached at a height of 100.
Toggle& Choice(Object& parent, std::string name, Caption label, Vec2 at, Vec2 size, Tone tone) {
    Toggle& toggle = Pressable<Toggle>(parent, std::move(name), at, size);
    const float radius = size.y * 0.3f, type = std::min(size.y * 0.44f, 44.f);
    toggle.offMark = Card(toggle.GetObject(), {}, size, Outlined(DEEP_SAND, radius));
    Label(*toggle.offMark, label, {}, size - Vec2{24, 8}, Body(type));
    toggle.onMark = Card(toggle.GetObject(), {}, size, Solid(tone, radius));
    Label(*toggle.onMark, label, {}, size - Vec2{24, 8}, Heading(type));
    toggle.SetOnSilently(false);
    return toggle;
}

Slider& MakeSlider(Object& parent, std::string name, Vec2 at, float width) {
    Object& object = parent.AddChild(std::move(name), at, {width, 80});
    Slider& slider = object.Add<Slider>();
    // The slider keeps only the bar's inner box as its fill. Both fill and handle are set before
    // SetValue is called.
    slider.fill = Bar(object, {}, {width, 36}, Tone::Green).bar;
    slider.handle = Card(object, {}, {68, 68}, Solid(Tone::Gold, 34));
    slider.SetValue(0);
    return slider;
}

TextInput& TextField(Object& parent, std::string name, Caption placeholder, Vec2 at, Vec2 size) {
    Object& field = Card(parent, at, size, Outlined(WHITE, 24)).Named(std::move(name));
    // Leaves 24 units at each side and 6 above and below. The placeholder and the typed text share
    // this same area.
    const Vec2 inside = size - Vec2{48, 12};
    TextInput& input = field.Add<TextInput>();
    input.placeholder = Label(field, std::move(placeholder), {}, inside, Body(40, SOFT_INK.Faded(0.7f))).GetObject();
    input.label = Label(field, {}, {}, inside, Body(44));
    input.label->style.minScale = 0.25f;
    return input;
}

void ProgressBar::SetFill(float amount) {
    bar->fill = {Fill::Kind::LeftToRight, Clamp01(amount)};
}

float ProgressBar::Fill() const {
    return bar->fill.amount;
}

// A total of 0 or less shows a full bar and avoids the division. The text is not clamped as the
// bar is: 7 of 5 fills the bar and reads "7/5".
void ProgressBar::Show(int value, int total) {
    SetFill(total > 0 ? float(value) / float(total) : 1);
    label->Set(fmt::format("{}/{}", value, total));
}

ProgressBar& Bar(Object& parent, Vec2 at, Vec2 size, Tone tone) {
    Object& track = Card(parent, at, size, Outlined(Color::Hex(0xa67c5b), size.y / 2)).Named("Bar");
    // Takes 4 units off each side, the width of the outline that Outlined draws. A bar 36 high has
    // an inside of 28, rounded by 14.
    const Vec2 inside = size - Vec2{8, 8};
    ProgressBar& progress = track.Add<ProgressBar>();
    progress.bar = Card(track, {}, inside, {ShadesOf(tone).light, ShadesOf(tone).dark, inside.y / 2}).Get<Box>();
    progress.label = Label(track, {}, {}, size + Vec2{-16, 12}, Heading(size.y * 0.66f));
    progress.label->style.wraps = false;
    progress.SetFill(0);
    return progress;
}

}  // namespace ui
