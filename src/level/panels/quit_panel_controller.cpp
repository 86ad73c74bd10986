/*
 * Asks whether to quit the app: declining hides the panel and restores the time scale once it has
 * closed, while confirming restores the scale at once and requests the quit.
 */
#include "level/panels/quit_panel_controller.h"

#include "engine/world.h"
#include "level/panels/panel_views.h"

namespace level {

void QuitPanelController::OnCreate() {
    const QuestionPage view = BuildAppQuitView(GetObject());
    view.confirm->onClick.Connect(*this, [this] { OnClickQuit(); });
    view.stay->onClick.Connect(*this, [this] { OnHide(); });
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    GetObject().SetActive(false);
}

void QuitPanelController::OnHide() {
    // Nothing is scheduled when `Close` reports false.
    if (Close(CLOSE_SECONDS, ui::Fate::Hide)) AfterReal(CLOSE_SECONDS, [] { engine::Time().scale = 1; });
}

void QuitPanelController::OnClickQuit() {
    engine::Time().scale = 1;
    engine::World::Current().RequestQuit();
}

}  // namespace level
