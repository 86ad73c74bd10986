#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/object.h"
#include "engine/signal.h"

namespace engine {

/// One finger or the mouse, in canvas units.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 pressedAt;
    Vec2 delta;
};

/// Something a pointer can land on. The nearest one under a press takes it, and nothing behind it hears of it.
class PointerTarget : public Component {
public:
    /// In the object's own coordinates; its rectangle unless overridden.
    virtual Rect Area() const;
    virtual bool Contains(Vec2 local) const { return Area().Contains(local); }
    /// Whether a tap would do anything now.
    virtual bool IsTappable() const { return IsInteractable(); }
    /// Running, and not below an object whose `interactable` is off.
    bool IsInteractable() const;

protected:
    friend class Input;

    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&, bool /*inside*/) {}
    /// The press was lost: to a drag of a list around it, or to the app pausing.
    virtual void OnPointerCancel() {}
    /// Whether it takes over a press, on itself or a descendant, that has begun to move in this direction.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDrag(const Pointer&) {}
    /// Returns whether it used the wheel's turn.
    virtual bool OnWheel(float /*notches*/) { return false; }
};

/// Takes what the window or a driver reports, and delivers it in the next frame.
class Input {
public:
    void Press(Vec2 at, int pointer = 0);
    void Move(Vec2 to, int pointer = 0);
    void Release(Vec2 at, int pointer = 0);
    void Wheel(Vec2 at, float notches);
    void Back();
    /// UTF-8; "\b" erases a character and "\n" submits.
    void Type(std::string text);

    /// The back key goes to one running handler only: the highest layer's, and among equals the latest.
    void HandleBack(Component& owner, Action handler, int layer = layer::WORLD);

    /// Every press and release, wherever it lands, before its target hears of it.
    Signal<Vec2> onAnyPress;
    Signal<Vec2> onAnyRelease;
    Signal<> onAnyBack;
    Signal<const std::string&> onText;
    bool IsPressed() const { return !presses.empty(); }

    /// What a press at that point would land on; null for nothing.
    PointerTarget* TargetAt(Vec2 point) const;

private:
    friend class World;

    struct HeldPress {
        Pointer pointer;
        Ref<PointerTarget> target;
        bool dragging = false;
    };
    struct BackHandler {
        Ref<Component> owner;
        Action handler;
        int layer;
    };

    void Deliver();
    void CancelPresses();
    void DeliverPress(Vec2 at, int id);
    void DeliverMove(Vec2 to, int id);
    void DeliverRelease(Vec2 at, int id);
    void DeliverBack();

    std::vector<Action> queue;
    std::map<int, HeldPress> presses;
    std::vector<BackHandler> backHandlers;
};

}  // namespace engine
