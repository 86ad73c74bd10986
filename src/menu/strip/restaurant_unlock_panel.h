#pragma once

#include "core/ui_view.h"

namespace menu {

/// Shows a locked restaurant and how many keys it takes; for one that is not configured, that it is coming soon.
class RestaurantUnlockPanel : public core::UIView {
public:
    static void Spawn(engine::Object& parent, int chapter);

    void OnHide() override;
    /// Goes to where the next keys are to be won.
    void OnClickFind();

private:
    void Init(int chapter);
};

}  // namespace menu
