#pragma once

#include "core/ui_view.h"

namespace menu {

/// The choice of the interface language, which takes effect at once.
class LanguagesPanel : public core::UIView {
public:
    static void Spawn(engine::Object& parent);

    void OnHide() override { Close(); }

private:
    void OnCreate() override;
};

}  // namespace menu
