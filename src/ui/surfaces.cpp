// The kit's screens, pictures, text, layout and decoration.

#include "engine/assets.h"
#include "engine/particles.h"
#include "engine/rig.h"
#include "engine/scroll_view.h"
#include "ui/kit.h"

namespace ui {

using namespace engine;

// Returns the object, not the canvas component, so that children can be added to it straight away.
Object& MakeCanvas(std::string name, int layer) {
    return CreateObject(std::move(name)).Add<Canvas>(layer).GetObject();
}

Image& Backdrop(Object& parent, std::string picture) {
    return parent.AddChild("Backdrop").FillParent().Add<Image>(std::move(picture), Fit::Cover);
}

Object& Dim(Object& root, Color color) {
    Object& dim = root.AddChild("Dim").FillParent();
    dim.Add<Box>(Flat(color));
    // The box merely darkens; it is the blocker that keeps taps from what lies behind.
    dim.Add<Blocker>();
    return dim;
}

Object& PanelBody(Object& root, Vec2 size, Vec2 at) {
    // The name matters: `Panel` animates the children called "Dim" and "Body".
    return root.AddChild("Body", at, size);
}

WindowParts Window(Object& root, Caption title, Vec2 size, WindowOptions options) {
    // First, so that the veil lies behind the body.
    Dim(root);
    // `title` and `close` stay null unless they are filled in below.
    WindowParts parts{PanelBody(root, size, options.at)};
    // A shadow, 14 lower than the frame and added before it. The frame covers the rest of it, and
    // the paper comes last.
    Card(parts.body, {0, -14}, size, Flat(INK.Faded(0.35f), 56));
    Card(parts.body, {}, size, Solid(options.frame, 56));
    // 60 less in each direction leaves 30 of the frame showing on every side.
    Card(parts.body, {}, size - Vec2{60, 60}, Outlined(options.paper, 36));
    if (!title.IsEmpty()) {
        parts.title =
            Ribbon(parts.body, std::move(title), {0, size.y / 2}, std::min(size.x - 60, 960.f), options.ribbon);
    }
    // Slightly in from the top right corner: (652, 428) in a window of 1340 x 900.
    if (options.closable) parts.close = CloseButton(parts.body, size / 2 - Vec2{18, 22});
    return parts;
}

Text& Ribbon(Object& parent, Caption title, Vec2 at, float width, Tone tone) {
    Object& ribbon = parent.AddChild("Ribbon", at, {width, 180});
    // The tone's name picks the picture, so a tone used for a ribbon needs a "ui/ribbon_" picture
    // of its own.
    ribbon.Add<Image>(fmt::format("ui/ribbon_{}", ShadesOf(tone).name), Fit::Stretch);
    Text& text = Label(ribbon, std::move(title), {0, 24}, {width * 0.7f, 96}, Heading(64));
    // A long title shrinks, down to 0.4 of its size, rather than breaking into a second line.
    text.style.wraps = false;
    text.style.minScale = 0.4f;
    return text;
}

Image& Picture(Object& parent, std::string picture, Vec2 at, Vec2 size) {
    return parent.AddChild("Picture", at, size).Add<Image>(std::move(picture));
}

Image& Icon(Object& parent, std::string picture, Vec2 at, float size) {
    return Picture(parent, std::move(picture), at, {size, size});
}

bool HasPicture(const std::string& picture) {
    // "icons/tick" is looked up as "art/icons/tick.svg".
    return GetAssets().Exists("art/" + picture + ".svg");
}

Rig& Figure(Object& parent, std::string rig, std::string_view clip, Vec2 at, float scale) {
    Rig& figure = parent.AddChild("Figure", at).Scaled(scale).Add<Rig>(std::move(rig));
    figure.realTime = true;
    figure.Play(clip, true);
    return figure;
}

Text& Label(Object& parent, Caption caption, Vec2 at, Vec2 box, TextStyle style) {
    return parent.AddChild("Label", at, box).Add<Text>(std::move(caption), style);
}

Object& Card(Object& parent, Vec2 at, Vec2 size, BoxStyle style) {
    return parent.AddChild("Card", at, size).Add<Box>(style).GetObject();
}

ItemCardParts ItemCard(Object& parent, std::string picture, Caption amount, Vec2 at, Vec2 size, BoxStyle style) {
    Object& card = Card(parent, at, size, style);
    // The picture takes the upper part and the amount the strip below, both in proportion to the
    // card. A card 200 high has a picture 120 high, raised by 26, and text of size 44.
    return {card, Picture(card, std::move(picture), {0, size.y * 0.13f}, size * Vec2{0.8f, 0.6f}),
            Label(card, std::move(amount), {0, -size.y * 0.31f}, size * Vec2{0.9f, 0.3f}, Body(size.y * 0.22f))};
}

Text& Counter(Object& parent, std::string icon, Caption text, Vec2 at, Vec2 size) {
    // A radius of half the height rounds the ends fully. The new name replaces the "Card" that
    // `Card` gives.
    Object& pill = Card(parent, at, size, Outlined(Color::Hex(0xfffdf6), size.y / 2)).Named("Counter");
    // The icon is 1.35 times as high as the pill, so it juts out above and below.
    Icon(pill, std::move(icon), {-size.x / 2 + size.y * 0.3f, 0}, size.y * 1.35f);
    // Shifted and narrowed to clear the icon. In a pill of 310 x 72 the icon ends near x -85 and
    // the text's box begins at -83.
    Text& label =
        Label(pill, std::move(text), {size.y * 0.35f, 0}, {size.x - size.y * 1.3f, size.y}, Body(size.y * 0.58f));
    label.style.wraps = false;
    return label;
}

Text& SpeechBubble(Object& parent, Caption text, Vec2 at, Vec2 size, Tail tail) {
    // Both tables are indexed by `Tail` and must keep its order: Down, Up, Left, Right.
    constexpr Vec2 SIDES[] = {anchor::BOTTOM, anchor::TOP, anchor::LEFT, anchor::RIGHT};
    constexpr float TURNS[] = {0, 180, -90, 90};
    const Color paper = Color::Hex(0xfffdf6);
    Object& bubble = Card(parent, at, size, {paper, paper, 36, INK, 5}).Named("Bubble");
    // The tail is anchored to the side it points to and turned to match; the picture unturned
    // serves for Down.
    Picture(bubble, "ui/bubble_tail").GetObject().Anchored(SIDES[int(tail)]).rotation = TURNS[int(tail)];
    return Label(bubble, std::move(text), {}, size - Vec2{56, 28}, Body(40));
}

Object& AlertBadge(Object& parent, Vec2 at, float size) {
    return Animate(Icon(parent, "icons/alert", at, size).GetObject().Named("Alert"), "Pulse");
}

Text& CountBadge(Object& parent, Caption count, Vec2 at, Tone tone, float size) {
    Object& disc = Card(parent, at, {size, size}, Solid(tone, size / 2)).Named("Badge");
    Text& label = Label(disc, std::move(count), {}, {size - 6, size}, Heading(size * 0.56f));
    label.style.wraps = false;
    return label;
}

ScrollView& List(Object& parent, std::string name, Axis axis, Vec2 at, Vec2 size) {
    return parent.AddChild(std::move(name), at, size).Add<ScrollView>(axis);
}

void ArrangeList(ScrollView& list, float gap, float margin) {
    // Starts one gap early, so that the first item is preceded by the margin alone. With a margin
    // of 16, a gap of 10 and items of 100 and 60, the middles fall at 66 and 156 and the content
    // is 202 long.
    float end = margin - gap;
    for (Object* item : list.Content().Children()) {
        // Hidden items and those about to be destroyed take no room and leave no hole.
        if (!item->IsActiveSelf() || item->IsDoomed()) continue;
        const bool across = list.GetAxis() == Axis::Horizontal;
        const float length = across ? item->size.x : item->size.y;
        const float middle = end + gap + length / 2;
        // With the anchor at the list's start, positions count from that edge. Vertical lists run
        // towards negative y, and the other coordinate is kept.
        item->Anchored(across ? anchor::LEFT : anchor::TOP);
        item->At(across ? Vec2{middle, item->position.y} : Vec2{item->position.x, -middle});
        end += gap + length;
    }
    // An empty list comes to twice the margin less the gap, which a wide gap would make negative.
    list.SetContentLength(std::max(end + margin, 0.f));
}

float RowX(int index, int count, float pitch) {
    // Three items at a pitch of 100 stand at -100, 0 and 100; two stand at -50 and 50.
    return (float(index) - float(count - 1) / 2) * pitch;
}

Vec2 GridPlace(int index, int count, int columns, Vec2 pitch) {
    // Rounded up, so a part-filled row counts. `columns` must be at least 1.
    const int row = index / columns, rows = (count + columns - 1) / columns;
    // Five items in three columns make rows of three and two, and the last row is centred as a row
    // of two. The y is negated because row 0 belongs on top.
    return {RowX(index % columns, std::min(columns, count - row * columns), pitch.x), -RowX(row, rows, pitch.y)};
}

Object& Animate(Object& object, std::string_view state) {
    // An animator already on the object is reused, so a second call changes its state instead of
    // adding another.
    auto* animator = object.Get<Animator>();
    (animator ? *animator : object.Add<Animator>()).Play(state);
    return object;
}

Object& Rays(Object& parent, Vec2 at, float size, Color tint) {
    Image& rays = Icon(parent, "effects/rays", at, size);
    rays.tint = tint;
    return Animate(rays.GetObject(), "Spin");
}

Object& Sparkles(Object& parent, Vec2 at, Vec2 area) {
    // At 6 a second, each living 0.9 seconds, about five sparkles are visible at a time.
    const ParticleStyle style{.pictures = {"effects/sparkle"},
                              .tints = {WHITE, YELLOW},
                              .rate = 6,
                              .life = 0.9f,
                              .size = 48,
                              .endScale = 0.4f,
                              .minSpeed = 5,
                              .maxSpeed = 30,
                              .area = area,
                              .realTime = true};
    return parent.AddChild("Sparkles", at).Add<Particles>(style).GetObject();
}

Object& Confetti(Object& parent, Vec2 at) {
    // It has a burst and no rate: the pieces come at once, then gravity pulls them down.
    ParticleStyle style{.pictures = {"effects/confetti"},
                        .burst = 48,
                        .life = 2,
                        .size = 34,
                        .minSpeed = 400,
                        .maxSpeed = 1100,
                        .spread = 140,
                        .gravity = 1100,
                        .spin = 400,
                        .realTime = true};
    // The tints are taken from the theme, so the confetti follows any change of its shades.
    for (const Tone tone : {Tone::Red, Tone::Gold, Tone::Green, Tone::Blue, Tone::Pink}) {
        style.tints.push_back(ShadesOf(tone).light);
    }
    return parent.AddChild("Confetti", at).Add<Particles>(std::move(style)).GetObject();
}

}  // namespace ui
