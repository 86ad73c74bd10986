#pragma once

#include <array>

#include "ui/kit.h"

/// The parts that the events' buttons and panels have in common.
namespace events {

using engine::Object;
using engine::Ref;
using engine::Vec2;

/// How an event presents itself. `name` begins the names of its objects, of its text keys and of its art folder.
struct EventLook {
    const char* name;
    const char* icon;
    ui::Tone tone;
    /// The pictures of the three steps on its information page.
    std::array<const char*, 3> steps;

    /// "title" gives the text "<name>_title".
    engine::Caption Text(std::string_view what) const;
    std::string Name(std::string_view what) const;
    std::string Art(std::string_view what) const;
};

/// An event's button on the home screen; the button's label is its countdown.
struct EventButtonView {
    Ref<ui::KitButton> button;
    Ref<Object> noti;
};

/// Hidden at first.
EventButtonView BuildEventButton(Object& slot, const EventLook& look, std::string_view what = "event");
/// A small bar across the foot of the button's picture.
ui::ProgressBar& AddButtonBar(const EventButtonView& view, ui::Tone tone);

struct EventFrame {
    Ref<Object> mainLayer, infoLayer;
    Ref<engine::Text> countDownText, countDownText2;
    Ref<engine::Button> btnClose, btnInfo, btnCloseInfo, btnGo, btnCheat;
};

struct FramePlaces {
    Vec2 countdown;
    Vec2 go;
};

/// The window over the event's scenery, 1280 x 840 inside, with its information page hidden in front of it.
EventFrame BuildEventFrame(Object& root, const EventLook& look, FramePlaces places);

/// A step of a panel's tutorial: it darkens all but `subject` and has the chef explain it. The button is the whole of
/// it, and fills `parent`.
engine::Button& AddTip(Object& parent, engine::Caption text, Object& subject);

inline constexpr int GRANDEST_BOX = 3;
/// A reward chest of a grade from 0 up to that.
std::string BoxPicture(int grade, bool open = false);

/// A picture over an amount.
struct PrizeView {
    Ref<Object> root;
    Ref<engine::Image> picture;
    Ref<engine::Text> amount;

    void Show(std::string newPicture, engine::Caption newAmount) const;
};

PrizeView AddPrize(Object& parent, Vec2 at, float size);

/// A speech bubble that holds a row of prizes and is as wide as those that show.
struct PrizeBubble {
    Ref<Object> root;
    std::vector<PrizeView> prizes;

    /// Closes the ranks of the prizes that are active, and pops up; it stays hidden when none is.
    void PopUp() const;
};

/// Hidden at first. It takes no taps.
PrizeBubble AddPrizeBubble(Object& parent, Vec2 at, int capacity, ui::Tail tail = ui::Tail::Down);

}  // namespace events
