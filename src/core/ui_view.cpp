/*
 * Pairs a panel's animations with its entry on the back-stack; the check in `Close` keeps a second
 * call from removing or animating anything again.
 */
#include "core/ui_view.h"

#include "core/ui_controller.h"

namespace core {

void UIView::OnShowUnder(engine::Object& parent) {
    GetObject().SetParent(&parent, false);
    OnShow();
}

void UIView::Open() {
    Appear();
    UIController::Instance().PushUitoStack(*this);
}

bool UIView::Close(float seconds, ui::Fate fate) {
    if (IsClosing()) return false;
    Disappear(seconds, fate);
    UIController::Instance().PopUiOutStack(*this);
    return true;
}

}  // namespace core
