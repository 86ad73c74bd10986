/*
 * Builds the one-button notices and the busy overlay. The notice functions only supply texts and a
 * picture; NoticePanel::Spawn lays out the window, connects its buttons and opens it. The overlay
 * is a plain object with no close button, so the caller must destroy it.
 */
#include "core/notices.h"

#include "ui/kit.h"

namespace core {

using namespace engine::literals;

NoticePanel& NoticePanel::Spawn(const Content& content) {
    auto& panel = ui::MakeCanvas(content.name, engine::layer::OVERLAY).Add<NoticePanel>();
    const ui::WindowParts window = ui::Window(panel.GetObject(), content.title, {940, 660}, {.ribbon = ui::Tone::Blue});
    ui::Rays(window.body, {0, 125}, 250);
    ui::Icon(window.body, content.picture, {0, 125}, 170);
    ui::Label(window.body, content.message, {0, -55}, {780, 130}, ui::Body(42));
    auto& ok = ui::TextButton(window.body, "ok", "notice_ok"_tr, {0, -205});
    // The window's own close button and OK share one path, OnClickClose, which OnHide uses too.
    for (engine::Button* button : {window.close.Get(), static_cast<engine::Button*>(&ok)}) {
        button->onClick.Connect(panel, [&panel] { panel.OnClickClose(); });
    }
    panel.Open();
    return panel;
}

NoticePanel& InternetWaringPanel::Spawn() {
    return NoticePanel::Spawn(
        {"internet_warning", "internet_warning_title"_tr, "icons/offline", "internet_warning_message"_tr});
}

NoticePanel& SpawnSaveFailedNotice() {
    return NoticePanel::Spawn({"save_failed", "save_failed_title"_tr, "icons/alert", "save_failed_message"_tr});
}

engine::Object& SpawnBusyOverlay(std::string name) {
    // One layer below the loading screen, which therefore still covers the overlay.
    engine::Object& root = ui::MakeCanvas(std::move(name), engine::layer::LOADING - 1);
    engine::KeepAcrossScenes(root);
    // The empty handler consumes the back key, so pressing it cannot dismiss the overlay.
    engine::GetInput().HandleBack(
        *root.Get<engine::Canvas>(), [] {}, engine::layer::LOADING);
    ui::Dim(root);
    ui::Card(root, {}, {560, 500}, ui::Outlined(ui::CREAM, 44));
    ui::Animate(ui::Icon(root, "loading/spinner", {0, 50}, 280).GetObject(), "Spin");
    ui::Animate(ui::Icon(root, "icons/cloud", {0, 50}, 130).GetObject(), "Pulse");
    ui::Label(root, "busy_caption"_tr, {0, -165}, {490, 80}, ui::Body(50));
    return root;
}

}  // namespace core
