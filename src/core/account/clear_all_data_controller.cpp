/*
 * Builds the panel that confirms deleting the account and connects its buttons. Yes hands over to
 * `DatabaseController`, while No, the close button and `OnHide` all end in the same closing call.
 */
#include "core/account/clear_all_data_controller.h"

#include "core/account/database_controller.h"
#include "ui/kit.h"

namespace core {
namespace {

using namespace engine::literals;

constexpr float NO_SECONDS = 0.4f;

struct ClearAllDataView {
    engine::Button &yes, &no, &close;
};

// The returned view only refers to the buttons, which are made under `root`. It can therefore be
// dropped once `Spawn` has connected them.
ClearAllDataView BuildView(engine::Object& root) {
    const ui::WindowParts window = ui::Window(root, "delete_account_title"_tr, {1000, 700});
    ui::Icon(window.body, "icons/cloud", {0, 150}, 180);
    ui::Icon(window.body, "icons/alert", {80, 110}, 90);
    ui::Label(window.body, "delete_account_question"_tr, {0, -45}, {850, 180}, ui::Body(42));
    return {.yes = ui::TextButton(window.body, "delete_yes", "delete_account_yes"_tr, {-200, -225}, ui::Tone::Red),
            .no = ui::TextButton(window.body, "delete_no", "delete_account_no"_tr, {200, -225}),
            .close = *window.close};
}

}  // namespace

ClearAllDataController& ClearAllDataController::Spawn(engine::Object& parent) {
    auto& panel = ui::AddPanel<ClearAllDataController>(parent, "delete_account_panel");
    const ClearAllDataView view = BuildView(panel.GetObject());
    // The handlers refer to the panel and are connected with it as their owner.
    view.yes.onClick.Connect(panel, [&panel] { panel.OnClickYes(); });
    view.no.onClick.Connect(panel, [&panel] { panel.OnClickNo(); });
    view.close.onClick.Connect(panel, [&panel] { panel.OnClickNo(); });
    panel.Open();
    return panel;
}

void ClearAllDataController::OnClickYes() {
    // The panel is not closed here. `DeleteAccount` puts up its own overlay and loads another
    // scene when the deletion succeeds.
    DatabaseController::Instance().DeleteAccount();
}

void ClearAllDataController::OnClickNo() {
    Close(NO_SECONDS);
}

}  // namespace core
