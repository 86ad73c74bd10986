/*
 * Tweens a scroll view's offset by a share of its whole range, in 0.25 seconds.
 */
#include "menu/strip/scroll_btn_controller.h"

namespace menu {

// A share of 1 is the full range, so from 0.3 the target is 1.3 and the list reaches its end
// before the tween does.
void ScrollBtnController::ScrollBy(float share) {
    const float from = scrollRect->Normalized();
    const auto place = [this](float at) { scrollRect->SetOffset(at * scrollRect->MaxOffset()); };
    Tweens().Value(from, from + share, 0.25f, place).Eased(engine::Ease::OutQuint);
}

}  // namespace menu
