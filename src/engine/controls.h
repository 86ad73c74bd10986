#pragma once

#include "engine/graphics.h"
#include "engine/input.h"

namespace engine {

/// Swallows the taps that land on its object's rectangle.
class Blocker : public PointerTarget {
public:
    bool IsTappable() const override { return false; }
};

/// Its object's rectangle, clicked by a press and a release inside it.
class Button : public PointerTarget {
public:
    Signal<> onClick;
    /// True on the press and false when it ends, for feedback.
    Signal<bool> onPressed;

    /// A button that is off still swallows taps.
    void SetInteractable(bool value);
    bool IsTappable() const override { return isOn && IsInteractable(); }
    bool IsSwitchedOn() const { return isOn; }

    /// Greys the object while the button is off.
    bool greysWhenOff = true;

protected:
    void OnPointerDown(const Pointer&) override;
    void OnPointerUp(const Pointer&, bool inside) override;
    void OnPointerCancel() override;
    void OnDisable() override { OnPointerCancel(); }
    virtual void OnClicked() { onClick(); }

private:
    bool isOn = true;
    bool isHeld = false;
};

class Toggle;

/// Keeps at most one of the toggles below it on; a tap on the one that is on leaves it on, and reports it on again.
class ToggleGroup : public Component {};

class Toggle : public Button {
public:
    Signal<bool> onValueChanged;
    /// Shown while it is on, and while it is off.
    Ref<Object> onMark, offMark;

    bool IsOn() const { return value; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

private:
    void OnClicked() override;

    bool value = false;
};

/// A value from 0 to 1 along its object's width.
class Slider : public PointerTarget {
public:
    Signal<float> onValueChanged;
    Ref<Object> handle;
    Ref<Box> fill;

    float Value() const { return value; }
    void SetValue(float newValue);

private:
    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(const Pointer& pointer) override;

    float value = 0;
};

/// A field that takes the keyboard when it appears or is tapped.
class TextInput : public PointerTarget {
public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;
    Ref<Text> label;
    Ref<Object> placeholder;
    std::size_t maxCharacters = 64;

    const std::string& Value() const { return value; }
    void SetValue(std::string newValue);

private:
    void OnCreate() override;
    void OnEnable() override { Focus(); }
    void OnUpdate() override;
    void OnPointerDown(const Pointer&) override { Focus(); }
    void Focus();
    void Receive(const std::string& typed);

    std::string value;
    bool focused = false;
};

/// A collider for things in the world. Unlike a button it answers on the press.
class Selectable : public PointerTarget {
public:
    enum class Shape { Box, Capsule };

    /// A zero size means the object's own.
    explicit Selectable(Vec2 size = {}, Vec2 offset = {}, Shape shape = Shape::Box)
        : size(size), offset(offset), shape(shape) {}

    Signal<> onSelect;
    /// The finger lifted, wherever it is by then.
    Signal<> onSelectUp;
    /// The press ended, by lifting or by being lost.
    Signal<> onDeselect;

    Rect Area() const override;
    bool Contains(Vec2 local) const override;

    Vec2 size;
    Vec2 offset;
    Shape shape;

private:
    void OnPointerDown(const Pointer&) override { onSelect(); }
    void OnPointerUp(const Pointer&, bool inside) override;
    void OnPointerCancel() override { onDeselect(); }
};

}  // namespace engine
