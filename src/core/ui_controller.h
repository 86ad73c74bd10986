#pragma once

#include <vector>

#include "core/service.h"
#include "core/ui_view.h"

namespace core {

/// The stack of open panels. It decides what the back key closes, and slides the home screen's display away under
/// the first panel and back after the last. Panels normally go through `UIView::Open` and `Close`.
class UIController : public Service<UIController, LaterCopy::DestroysItself> {
public:
    /// While false, nothing is pushed, the display stays where it is and the back key is ignored.
    bool CanBack = true;
    /// The home screen's side menu is open.
    bool IsShowSandwichBtn = false;
    /// The no-internet panel that the settings last opened.
    engine::Ref<UIView> UINoInternet;

    void PushUitoStack(UIView& uiView);
    /// Removes that panel's entry, wherever it lies; nothing when it has none.
    void PopUiOutStack(UIView& uiView);
    void ClearStack();
    int StackLenght();
    /// Null when the stack is empty.
    UIView* GetCurrentUi();

    /// The back key's rule: closes the top panel, or runs `whenEmpty` when there is none.
    void Back(const engine::Action& whenEmpty);

    /// A short notice that the device is offline.
    void SpawnInternetWarning();
    /// The overlay shown while the connection is checked again.
    void SetInternetCheck(bool shown);

private:
    void DropDeadEntries();

    std::vector<engine::Ref<UIView>> uiStack;
    engine::Ref<engine::Object> internetCheck;
};

}  // namespace core
