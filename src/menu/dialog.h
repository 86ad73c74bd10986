#pragma once

#include <vector>

#include "core/ui_view.h"
#include "ui/kit.h"

namespace menu {

struct DialogButton {
    std::string name;
    engine::Caption label;
    engine::Action action;
    ui::Tone tone = ui::Tone::Green;
};

/// The menus' usual popup: a picture over a message, and a row of buttons.
struct Dialog {
    engine::Caption title;
    ui::Tone ribbon = ui::Tone::Red;
    std::string picture;  ///< empty leaves the stage to the caller
    engine::Caption message;
    std::vector<DialogButton> buttons;
    bool closable = true;
};

struct DialogView {
    engine::Object& stage;  ///< where the picture is
    engine::Text& message;
    std::vector<engine::Ref<engine::Button>> buttons;
};

/// The close button does what the back key does.
DialogView BuildDialog(core::UIView& panel, Dialog dialog);

/// A panel that stays in its scene between uses, for a controller that must keep running while it is hidden.
class ReusedPanel : public core::UIView {
public:
    /// Starts hidden. `onHide` answers the back key; without it the key is ignored.
    explicit ReusedPanel(engine::Action onHide = {}) : onHide(std::move(onHide)) {}

    void OnHide() override {
        if (onHide) onHide();
    }

private:
    void OnCreate() override { GetObject().SetActive(false); }

    engine::Action onHide;
};

/// A restaurant's own pictures, or general ones for a restaurant that has none.
std::string EmblemOf(int restaurant);
std::string BuildingOf(int restaurant);
engine::Caption NameOf(int restaurant);

}  // namespace menu
