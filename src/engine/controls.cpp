/*
 * Turns pointer and keyboard input into clicks, switched states, slider values and text. The
 * controls store their new state first and then raise their signals, so a listener reads the
 * current value.
 */
#include "engine/controls.h"

#include "engine/string_tools.h"
#include "engine/world.h"

namespace engine {

void Button::SetInteractable(bool value) {
    isOn = value;
    if (greysWhenOff) GetObject().greyed = !value;
    // Switching off in mid-press ends the hold, so the release that follows is no click.
    if (!value) OnPointerCancel();
}

void Button::OnPointerDown(const Pointer&) {
    if (isOn && !std::exchange(isHeld, true)) onPressed(true);
}

void Button::OnPointerUp(const Pointer&, bool inside) {
    // Read before `OnPointerCancel` clears it. Listeners therefore hear the press end before the
    // click.
    const bool wasHeld = isHeld;
    OnPointerCancel();
    if (wasHeld && inside) OnClicked();
}

void Button::OnPointerCancel() {
    if (std::exchange(isHeld, false)) onPressed(false);
}

void Toggle::SetOn(bool on) {
    if (on == value) return;
    if (const auto* group = GetObject().GetInParents<ToggleGroup>(); group && on) {
        // The others go off, and report it, before this one reports on. The loop also meets this
        // toggle, but it is still off and returns at once.
        for (Toggle* other : group->GetObject().GetAllInChildren<Toggle>()) other->SetOn(false);
    }
    SetOnSilently(on);
    onValueChanged(on);
}

// Has no early return, so it also brings the marks into line when the value stays the same.
void Toggle::SetOnSilently(bool on) {
    if (const auto* group = GetObject().GetInParents<ToggleGroup>(); group && on) {
        for (Toggle* other : group->GetObject().GetAllInChildren<Toggle>()) other->SetOnSilently(false);
    }
    value = on;
    SetActive(onMark, on);
    SetActive(offMark, !on);
}

void Toggle::OnClicked() {
    // In a group the tapped choice stays on, and is reported as chosen again.
    if (value && GetObject().GetInParents<ToggleGroup>()) {
        onValueChanged(true);
    } else {
        SetOn(!value);
    }
    onClick();
}

void Slider::SetValue(float newValue) {
    const float before = std::exchange(value, Clamp01(newValue));
    // Positions count from the middle: 0.25 on a width of 400 puts the handle at -100, and
    // `OnDrag` turns -100 back into 0.25.
    if (handle) handle->position.x = (value - 0.5f) * GetObject().Size().x;
    if (fill) fill->fill = {Fill::Kind::LeftToRight, value};
    if (value != before) onValueChanged(value);
}

void Slider::OnDrag(const Pointer& pointer) {
    SetValue(GetObject().ToLocal(pointer.position).x / GetObject().Size().x + 0.5f);
}

void TextInput::SetValue(std::string newValue) {
    if (std::exchange(value, std::move(newValue)) != value) onValueChanged(value);
}

void TextInput::OnCreate() {
    GetInput().onText.Connect(*this, [this](const std::string& typed) { Receive(typed); });
}

void TextInput::OnUpdate() {
    const bool showsCaret = focused && !value.empty() && std::fmod(Time().real, 1.0) < 0.5;
    // The caret's room is kept while it blinks, and a typed "<" must not open a rich-text tag.
    if (label) label->Set(ReplaceAll(value, "<", "‹") + (showsCaret ? "|" : "<color=#00000000>|</color>"));
    SetActive(placeholder, value.empty());
}

void TextInput::Focus() {
    // Reaches inactive fields too, so that at most one field holds the focus.
    for (TextInput* field : FindAll<TextInput>(Search::IncludeInactive)) field->focused = field == this;
}

void TextInput::Receive(const std::string& typed) {
    if (!focused || !IsInteractable()) return;
    // Works on whole code points, so a backspace removes a full character and the limit counts
    // characters, not bytes. Control characters are not added, but a closing newline submits the
    // updated value.
    std::u32string characters = DecodeUtf8(value);
    for (const char32_t character : DecodeUtf8(typed)) {
        if (character == U'\b' && !characters.empty()) characters.pop_back();
        if (character >= U' ' && characters.size() < maxCharacters) characters.push_back(character);
    }
    SetValue(EncodeUtf8(characters));
    if (typed.ends_with('\n')) onSubmit(value);
}

Rect Selectable::Area() const {
    return Rect::Around(offset, size == Vec2{} ? GetObject().Size() : size);
}

bool Selectable::Contains(Vec2 local) const {
    const Rect area = Area();
    if (shape == Shape::Box) return area.Contains(local);
    // A capsule is every point within `radius` of its inner spine. For 100 by 40 around the origin
    // the spine runs from -30 to 30: (45, 10) is 18 away and hits, while the corner (50, 20) is 28
    // away and misses.
    const float radius = std::min(area.Size().x, area.Size().y) / 2;
    const Rect spine = area.Grown(-radius);
    const Vec2 nearest{std::max(spine.min.x, std::min(local.x, spine.max.x)),
                       std::max(spine.min.y, std::min(local.y, spine.max.y))};
    return Distance(local, nearest) <= radius;
}

void Selectable::OnPointerUp(const Pointer&, bool) {
    onSelectUp();
    onDeselect();
}

}  // namespace engine
