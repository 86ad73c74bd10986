/*
 * Shows one reusable message window on a canvas of its own. The first Show builds canvas and
 * panel; later calls find that panel again, replace its text and reopen it. Both buttons lead to
 * OnHide.
 */
#include "core/item_message_panel.h"

#include "core/effects/ui_effects.h"
#include "ui/kit.h"

namespace core {

using namespace engine;

namespace {

constexpr int LAYER = layer::OVERLAY + 50;
constexpr float HIDE_SECONDS = 0.25f;

}  // namespace

void ItemMessagePanel::Show(Caption message) {
    // Inactive panels count too, since closing only hides the panel; otherwise each message would
    // build another canvas.
    auto* panel = Find<ItemMessagePanel>(Search::IncludeInactive);
    if (!panel) {
        Object& canvas = ui::MakeCanvas("CanvasMessage", LAYER);
        canvas.Add<CanvasDynamicAdjust>();
        panel = &ui::AddPanel<ItemMessagePanel>(canvas, "message_panel");
    }
    // The label is made in OnCreate, which must have run by now.
    panel->itemMessage->Set(std::move(message));
    panel->Open();
}

void ItemMessagePanel::OnCreate() {
    const ui::WindowParts window = ui::Window(GetObject(), "menu_message_title"_tr, {980, 520}, {.ribbon = ui::Tone::Teal});
    itemMessage = ui::Label(window.body, {}, {0, 30}, {840, 210}, ui::Body(46));
    window.close->onClick.Connect(*this, [this] { OnHide(); });
    ui::TextButton(window.body, "message_ok", "menu_ok"_tr, {0, -145}).onClick.Connect(*this, [this] { OnHide(); });
}

void ItemMessagePanel::OnHide() {
    Close(HIDE_SECONDS, ui::Fate::Hide);
}

}  // namespace core
