#pragma once

#include <string>

#include "engine/object.h"

namespace engine {
class Animator;
}

namespace ui {

/// What becomes of a panel's object once it has disappeared.
enum class Fate { Destroy, Hide };

/// Something that pops in over a screen and out again, in real time. It sits on an object that fills its canvas, and
/// animates the children named "Dim" and "Body" that `Window`, `Dim` and `PanelBody` make.
class Panel : public engine::Component {
public:
    static constexpr float DISAPPEAR_SECONDS = 0.2f;

    /// Shows it in front of its siblings. A disappearance under way is called off.
    void Appear();
    /// From now on it takes no input. A second call does nothing.
    void Disappear(float seconds = DISAPPEAR_SECONDS, Fate fate = Fate::Destroy);

    /// Between `Appear` and `Disappear`.
    bool IsOpen() const { return isOpen && GetObject().IsActiveSelf(); }
    bool IsClosing() const { return isClosing; }

    /// Empty for silence.
    std::string appearSound = "popup";

protected:
    engine::Animator& GetAnimator();

private:
    engine::Tween ending;
    bool isOpen = false;
    bool isClosing = false;
};

/// Makes a component of type `T` on a new object that fills `parent`.
template <class T, class... Args>
T& AddPanel(engine::Object& parent, std::string name, Args&&... arguments) {
    return parent.AddChild(std::move(name)).FillParent().Add<T>(std::forward<Args>(arguments)...);
}

}  // namespace ui
