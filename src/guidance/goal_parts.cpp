/*
 * Builds the pieces that goal rows and the floating goal card are made of, and hands back
 * references for the caller to fill. Texts and icons start out empty, so a piece shows nothing of
 * its own until its owner sets it. Positions are centres within the parent.
 */
#include "guidance/goal_parts.h"

#include "ui/pointing.h"

namespace guidance {

using namespace engine;

namespace {

Text& AddName(Object& parent, Vec2 at, float width) {
    Text& name = ui::Label(parent, "", at, {width, 46}, ui::Body(35, ui::INK, Align::Left));
    name.style.wraps = false;
    return name;
}

Text& AddDescription(Object& parent, Vec2 at, Vec2 box) {
    return ui::Label(parent, "", at, box, ui::Body(26, ui::SOFT_INK, Align::Left));
}

}  // namespace

// Tr is given the fallback for a missing key; the test after it covers a key whose text exists but
// is empty.
std::string TextOr(const std::string& key, const std::string& fallback) {
    const std::string text = Tr(key, fallback);
    return text.empty() ? fallback : text;
}

// Turns left edges into the centres that the kit takes. With left -200, textWidth 300 and barWidth
// 160, the texts are centred on -50 and end at 100, and the bar is centred on 194, so it starts at
// 114, one GAP further on.
GoalLines AddGoalLines(Object& row, float left, float textWidth, float barWidth) {
    constexpr float GAP = 14;
    const float middle = left + textWidth / 2;
    return {.name = AddName(row, {middle, 28}, textWidth),
            .description = AddDescription(row, {middle, -24}, {textWidth, 62}),
            .progress = ui::Bar(row, {left + textWidth + GAP + barWidth / 2, 0}, {barWidth, 44}, ui::Tone::Green)};
}

GoalCardView BuildGoalCard(Object& root) {
    constexpr float TEXT_X = 68, TEXT_WIDTH = 410;
    constexpr Vec2 ICON_AT{-218, 0};
    Object& body = ui::PanelBody(root, GOAL_CARD_SIZE);
    ui::Card(body, {0, -8}, GOAL_CARD_SIZE, ui::Flat(ui::INK.Faded(0.3f), 36));
    ui::Card(body, {}, GOAL_CARD_SIZE, ui::Outlined(ui::CREAM, 36));
    // Initialisers run in the order written, so the rosette is added before the icon that shares
    // its centre.
    GoalCardView view{
        .rosette = ui::Icon(body, RosettePicture(0), ICON_AT, 146),
        .icon = ui::Icon(body, "", ICON_AT, 94),
        .lines = {.name = AddName(body, {TEXT_X, 56}, TEXT_WIDTH),
                  .description = AddDescription(body, {TEXT_X, 6}, {TEXT_WIDTH, 58}),
                  .progress = ui::Bar(body, {TEXT_X, -48}, {TEXT_WIDTH, 44}, ui::Tone::Green)},
        .tick = AddTick(body, {266, -48}, 68),
    };
    // The tick is built with the card but stays hidden until the holder of the view turns it on.
    view.tick->SetActive(false);
    return view;
}

std::string RosettePicture(int index) {
    return fmt::format("goals/rosette_{}", index);
}

// Only the inner icon is returned, still without a picture; the rosette is fixed from here on. A
// size of 100 gives an icon of 68.
Image& AddRosetteIcon(Object& row, int rosette, Vec2 at, float size) {
    ui::Icon(row, RosettePicture(rosette), at, size);
    return ui::Icon(row, "", at, size * 0.68f);
}

Text& AddPrize(Object& row, std::string icon, Vec2 at) {
    Object& prize = row.AddChild("Prize", at);
    ui::Icon(prize, std::move(icon), {0, 16}, 64);
    return ui::Label(prize, "", {0, -30}, {110, 46}, ui::Heading(34));
}

Object& AddTick(Object& row, Vec2 at, float size) {
    // A corner radius of half the size makes the square card a disc.
    Object& disc = ui::Card(row, at, {size, size}, ui::Solid(ui::Tone::Green, size / 2)).Named("Tick");
    ui::Icon(disc, "icons/tick", {}, size * 0.7f);
    return disc;
}

Button& AddButtonHint(Object& parent, std::string name, Caption text) {
    // FINGERTIP is measured from the parent, as AT is, but the hand is a child of the button.
    // Taking AT away gives its place there, {-140, -214}.
    constexpr Vec2 SIZE{440, 120}, AT{140, 270}, FINGERTIP{0, 56};
    Button& button = ui::BareButton(parent, std::move(name), AT, SIZE);
    Object& hint = button.GetObject();
    hint.z = -1;
    Object& bubble = ui::Animate(ui::Card(hint, {}, SIZE, ui::Outlined(ui::CREAM, 36)), "Pop");
    ui::Label(bubble, std::move(text), {}, SIZE - Vec2{40, 16}, ui::Body(34));
    // Upside down, or the screen's edge would cut it off.
    ui::AddHand(hint).GetObject().At(FINGERTIP - AT).Scaled(0.8f).rotation = 150;
    return button;
}

}  // namespace guidance
