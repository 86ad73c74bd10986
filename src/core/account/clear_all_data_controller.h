#pragma once

#include "core/ui_view.h"

namespace core {

/// Asks whether the account should really be deleted.
class ClearAllDataController : public UIView {
public:
    static ClearAllDataController& Spawn(engine::Object& parent);

    void OnClickYes();
    void OnClickNo();
    void OnHide() override { OnClickNo(); }
};

}  // namespace core
