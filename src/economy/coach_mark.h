#pragma once

#include "engine/controls.h"
#include "ui/panel.h"

namespace economy {

/// The chef introducing a feature: the screen darkens around one thing, and a tap there goes on. It runs in real
/// time, swallows the back key, and takes one tap only.
class CoachMark : public ui::Panel {
public:
    struct Content {
        std::string name;  ///< of the button
        engine::Caption text;
        /// Without one, or while it is hidden, a tap anywhere goes on.
        engine::Ref<engine::Object> target;
        bool tapAnywhere = false;
        /// Shown in the middle, for an introduction that has nothing to point at.
        std::string picture;
    };

    static CoachMark& Show(engine::Object& parent, const Content& content, engine::Action onTap);

private:
    void Build(const Content& content);
    void OnUpdate() override;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> tapTarget;
};

}  // namespace economy
