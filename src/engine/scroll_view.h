#pragma once

#include "engine/input.h"

namespace engine {

enum class Axis { Horizontal, Vertical };

/// A window, the size of its object, onto longer content that is dragged, flung or wheeled, in real time. The content
/// starts at the left or the top: anchor its children there (`anchor::LEFT`, `anchor::TOP`).
class ScrollView : public PointerTarget {
public:
    explicit ScrollView(Axis axis) : axis(axis) {}

    Object& Content() const { return *content; }
    Axis GetAxis() const { return axis; }
    void SetContentLength(float length);

    /// How far the content has moved from its start: 0 to `MaxOffset`, and beyond both while overscrolled.
    float Offset() const { return offset; }
    float MaxOffset() const;
    /// Jumps there, kept in range, and stops any motion.
    void SetOffset(float value);
    /// The offset, kept in range, that brings a descendant of the content to the middle.
    float OffsetOf(const Object& item) const;
    /// `Offset` as a share of `MaxOffset`.
    float Normalized() const;
    bool IsDragging() const { return dragging; }
    bool IsMoving() const { return dragging || velocity != 0; }

    bool IsTappable() const override { return false; }

    /// Raised with `Normalized` whenever the content moves.
    Signal<float> onValueChanged;
    /// When false, only code moves it.
    bool userScrolls = true;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { OnPointerCancel(); }
    void OnPointerDown(const Pointer&) override { velocity = 0; }
    void OnPointerUp(const Pointer&, bool) override { dragging = false; }
    void OnPointerCancel() override { dragging = false; }
    bool TakesDrag(Vec2) const override { return userScrolls; }
    void OnDrag(const Pointer& pointer) override;
    bool OnWheel(float notches) override;

    float ViewLength() const;
    float Overscroll() const;
    void MoveTo(float value);
    void PlaceContent();

    Axis axis;
    Ref<Object> content;
    float contentLength = 0;
    float offset = 0;
    float lastOffset = 0;
    float velocity = 0;
    bool dragging = false;
};

/// Lays its object's children side by side and snaps one of them to the middle after every drag.
class Carousel : public PointerTarget {
public:
    explicit Carousel(float spacing) : spacing(spacing) {}

    int Selected() const { return selected; }
    /// Glides there, or jumps.
    void Select(int index, bool animate = true);
    bool IsSettled() const;

    bool IsTappable() const override { return false; }

    Signal<int> onSelected;
    /// Raised with the position, in pages, on every frame that lays the pages out.
    Signal<float> onMoved;
    /// The first page follows the last.
    bool loop = false;
    /// Cleared when the listeners of `onMoved` lay the pages out themselves.
    bool arrangesPages = true;
    /// The scale of the pages beside the middle one.
    float sideScale = 1;

private:
    void OnUpdate() override;
    void OnPointerUp(const Pointer& pointer, bool) override;
    void OnPointerCancel() override { dragging = false; }
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(const Pointer& pointer) override;
    bool OnWheel(float notches) override;

    int Count() const;
    float DistanceTo(int index) const;
    void Arrange();

    float spacing;
    float page = 0;
    int selected = 0;
    bool dragging = false;
};

}  // namespace engine
