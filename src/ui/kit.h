#pragma once

#include "engine/engine.h"
#include "ui/feedback.h"
#include "ui/panel.h"
#include "ui/theme.h"

namespace engine {
class Rig;
class ScrollView;
enum class Axis;
}  // namespace engine

/// The widgets that every screen is built from. Each function makes a child of `parent`, centred on `at`, and returns
/// the component that a controller would want a handle to. A view reads like this:
///
///     QuitView BuildQuitView(Object& root) {
///         const ui::WindowParts window = ui::Window(root, "quit_title"_tr, {860, 520});
///         ui::Label(window.body, "quit_question"_tr, {0, 40}, {700, 160}, ui::Body(44));
///         return {.stay = ui::TextButton(window.body, "stay", "quit_stay"_tr, {-190, -140}, ui::Tone::Green),
///                 .quit = ui::TextButton(window.body, "quit", "quit_leave"_tr, {190, -140}, ui::Tone::Red),
///                 .close = window.close};
///     }
namespace ui {

using engine::Caption;
using engine::Object;
using engine::Vec2;

// Screens and panels

/// A new root of the active scene that covers the screen.
Object& MakeCanvas(std::string name, int layer);
/// A picture that covers its parent.
engine::Image& Backdrop(Object& parent, std::string picture);
/// Darkens its parent and swallows the taps that land on it.
Object& Dim(Object& root, engine::Color color = VEIL);
/// The child of a panel that pops in and out, for panels that draw their own frame.
Object& PanelBody(Object& root, Vec2 size = {}, Vec2 at = {});

struct WindowOptions {
    Tone ribbon = Tone::Red;
    Tone frame = Tone::Wood;
    engine::Color paper = CREAM;
    bool closable = true;
    Vec2 at{0, -30};
};

struct WindowParts {
    Object& body;
    engine::Ref<engine::Text> title;    ///< null for an empty title
    engine::Ref<engine::Button> close;  ///< named "close"; null unless closable
};

/// The standard panel: dim, frame, title ribbon and close button. Its paper is 60 smaller than `size`, and the ribbon
/// covers the paper's top 40. Up to 1340 x 900 fits every screen.
WindowParts Window(Object& root, Caption title, Vec2 size, WindowOptions options = {});
engine::Text& Ribbon(Object& parent, Caption title, Vec2 at, float width = 880, Tone tone = Tone::Red);

// Pictures, boxes and text

/// Fitted into `size`, or at its own size.
engine::Image& Picture(Object& parent, std::string picture, Vec2 at = {}, Vec2 size = {});
/// Fitted into a square.
engine::Image& Icon(Object& parent, std::string picture, Vec2 at, float size);
/// Whether art/<picture>.svg exists.
bool HasPicture(const std::string& picture);
/// A rig that loops `clip` in real time.
engine::Rig& Figure(Object& parent, std::string rig, std::string_view clip, Vec2 at = {}, float scale = 1);
engine::Text& Label(Object& parent, Caption caption, Vec2 at, Vec2 box, engine::TextStyle style = Body(40));
/// A rounded box to put things on.
Object& Card(Object& parent, Vec2 at, Vec2 size, engine::BoxStyle style = Outlined());

struct ItemCardParts {
    Object& root;
    engine::Image& picture;
    engine::Text& amount;
};

/// A picture over an amount, on a card.
ItemCardParts ItemCard(Object& parent, std::string picture, Caption amount, Vec2 at, Vec2 size = {200, 210},
                       engine::BoxStyle style = Outlined());
/// A pill with an icon on its left end: a balance, a countdown.
engine::Text& Counter(Object& parent, std::string icon, Caption text, Vec2 at, Vec2 size = {260, 68});

enum class Tail { Down, Up, Left, Right };

/// The bubble is the parent of the text's object.
engine::Text& SpeechBubble(Object& parent, Caption text, Vec2 at, Vec2 size, Tail tail = Tail::Down);
/// The pulsing "something waits here" dot.
Object& AlertBadge(Object& parent, Vec2 at, float size = 52);
/// A number on a disc, which is the parent of the text's object.
engine::Text& CountBadge(Object& parent, Caption count, Vec2 at, Tone tone = Tone::Red, float size = 56);

// Buttons

/// A button with the parts that the function that made it gave it.
class KitButton : public engine::Button {
public:
    /// Recolours a button that has a face.
    void SetTone(Tone tone);

    engine::Ref<engine::Text> label;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Box> face, lip;
};

inline constexpr Vec2 BUTTON_SIZE{340, 112};

KitButton& TextButton(Object& parent, std::string name, Caption label, Vec2 at, Tone tone = Tone::Green,
                      Vec2 size = BUTTON_SIZE);
/// An icon, then a label: a price, or "watch a video".
KitButton& PriceButton(Object& parent, std::string name, std::string icon, Caption label, Vec2 at,
                       Tone tone = Tone::Green, Vec2 size = BUTTON_SIZE);
KitButton& IconButton(Object& parent, std::string name, std::string icon, Vec2 at, Tone tone = Tone::Blue,
                      float size = 104);
KitButton& PictureButton(Object& parent, std::string name, std::string picture, Vec2 at, Vec2 size);
/// Draws nothing of its own; what is put in it shrinks with the press.
KitButton& BareButton(Object& parent, std::string name, Vec2 at, Vec2 size);
/// Fills its parent, for "tap anywhere".
KitButton& TapAnywhere(Object& parent, std::string name);
KitButton& CloseButton(Object& parent, Vec2 at, std::string name = "close");

struct FeatureButtonParts {
    KitButton& button;  ///< its label is the caption or countdown
    Object& alert;      ///< hidden at first
};

/// A feature's 150 x 150 button on the home screen: its picture over a caption.
FeatureButtonParts FeatureButton(Object& parent, std::string name, std::string picture, Caption caption,
                                 Tone tone = Tone::Orange);

// Controls

engine::Toggle& Switch(Object& parent, std::string name, Vec2 at);
engine::Toggle& Checkbox(Object& parent, std::string name, Vec2 at, float size = 72);
/// A tab or a radio button: the choices under one `engine::ToggleGroup` exclude each other.
engine::Toggle& Choice(Object& parent, std::string name, Caption label, Vec2 at, Vec2 size, Tone tone = Tone::Orange);
engine::Slider& MakeSlider(Object& parent, std::string name, Vec2 at, float width);
engine::TextInput& TextField(Object& parent, std::string name, Caption placeholder, Vec2 at, Vec2 size);

/// A track that fills from the left, with a label over it.
class ProgressBar : public engine::Component {
public:
    /// Kept between 0 and 1.
    void SetFill(float amount);
    float Fill() const;
    /// Fills it and labels it "3/10".
    void Show(int value, int total);

    engine::Ref<engine::Box> bar;
    engine::Ref<engine::Text> label;
};

ProgressBar& Bar(Object& parent, Vec2 at, Vec2 size, Tone tone = Tone::Gold);

// Layout

engine::ScrollView& List(Object& parent, std::string name, engine::Axis axis, Vec2 at, Vec2 size);
/// Lines up the list's active children from its start, by their sizes, and makes the content as long as they need.
void ArrangeList(engine::ScrollView& list, float gap, float margin = 16);
/// The x of item `index` of `count` in a centred row.
float RowX(int index, int count, float pitch);
/// The place of item `index` of `count` in a centred grid; a short last row is centred too.
Vec2 GridPlace(int index, int count, int columns, Vec2 pitch);

// Decoration, all in real time

/// Plays one of the shared animator states: "Pulse", "Bob", "Wiggle", "Spin", "Flicker", "Pop".
Object& Animate(Object& object, std::string_view state);
/// Slowly turning rays, to go behind a prize.
Object& Rays(Object& parent, Vec2 at, float size, engine::Color tint = YELLOW);
Object& Sparkles(Object& parent, Vec2 at, Vec2 area);
/// Bursts each time it becomes active.
Object& Confetti(Object& parent, Vec2 at);

}  // namespace ui
