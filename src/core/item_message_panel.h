#pragma once

#include "core/ui_view.h"
#include "engine/graphics.h"

namespace core {

/// A popup with one short message: why something is locked, or what an item does.
class ItemMessagePanel : public UIView {
public:
    /// Over whatever scene is active. A message that is already showing gives way to the new one.
    static void Show(engine::Caption message);

    void OnHide() override;

private:
    void OnCreate() override;

    engine::Ref<engine::Text> itemMessage;
};

}  // namespace core
