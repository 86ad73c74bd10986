#pragma once

#include "core/ui_view.h"

namespace level {

/// Asks before the app quits. It starts hidden; the home screen's back key shows it with `OnShow`.
class QuitPanelController : public core::UIView {
public:
    void OnShow() override { Open(); }
    void OnHide() override;
    void OnClickQuit();

private:
    void OnCreate() override;
};

}  // namespace level
