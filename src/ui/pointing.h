#pragma once

#include <vector>

#include "engine/controls.h"
#include "ui/theme.h"

namespace ui {

/// The tutorials' pointing glove, tapping in real time with its fingertip on its object's position.
class Hand : public engine::Component {
public:
    /// Keeps pointing at the object as it moves.
    void PointAt(engine::Object& object, engine::Vec2 offset = {});
    void PointAt(engine::Vec2 world);
    /// "click", "click_2" (a double tap) or "idle".
    void Play(std::string_view clip);

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::Object> target;
    engine::Vec2 targetOffset;
};

Hand& AddHand(engine::Object& parent);

/// Darkens the screen except for soft holes around what the player should look at. It swallows every tap, in the
/// holes too, so a tutorial lays its own button over the one thing to tap.
class Spotlight : public engine::Blocker {
public:
    /// Follows the object: its collider when it has one, else its rectangle.
    void Reveal(engine::Object& object, float margin = 20);
    void Reveal(engine::Rect world);
    void Clear();

    engine::Color color = VEIL;

private:
    struct Hole {
        engine::Ref<engine::Object> object;
        float margin;
        engine::Rect fixed;
    };

    void OnDraw(engine::Painter& painter) const override;

    std::vector<Hole> holes;
    mutable std::vector<engine::Rect> paintedFor;
    mutable std::shared_ptr<const engine::Bitmap> veil;
};

/// Named "Dim", so that a panel fades it.
Spotlight& AddSpotlight(engine::Object& parent);

/// The world rectangle that a tap on the object must land in: its collider's, else its own.
engine::Rect TapRect(const engine::Object& object);

}  // namespace ui
