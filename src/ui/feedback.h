#pragma once

#include <string>

#include "engine/component.h"

namespace ui {

/// Whoever plays the interface's sounds; the game's audio service, which knows the player's switches.
class Feedback {
public:
    virtual ~Feedback() = default;

    virtual void PlaySfx(const std::string& clip) = 0;
};

/// Silent when there is no `Feedback`, or no clip.
void PlaySound(const std::string& clip);

/// Makes the button on its object shrink under the finger and sound when clicked. Every kit button has one.
class ButtonClickAudio : public engine::Component {
public:
    std::string btnClickAudio = "click";
    bool isNotScale = false;

private:
    void OnCreate() override;
};

/// Remembers the scale that its button starts with.
class ButtonScaler : public engine::Component {
public:
    engine::Vec2 OriginScale() const { return originScale; }

private:
    void OnStart() override;

    engine::Vec2 originScale{1, 1};
};

}  // namespace ui
