/*
 * Builds the update and offline dialogs and fills in the version text. Each Spawn adds a panel,
 * builds its dialog with a button that calls back into that panel, then opens it. The
 * required-connection panel is the one with a longer course: its retry runs as a sequence that
 * hides the panel, waits, and then either brings it back or closes it and runs the caller's
 * action.
 */
#include "menu/notices/notices.h"

#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/ui_controller.h"
#include "engine/rig.h"
#include "menu/dialog.h"
#include "menu/settings/links.h"
#include "platform/device.h"
#include "services/analytics/api_controller.h"

namespace menu {

using namespace engine;

namespace {

constexpr float RETRY_SECONDS = 2;

// Both offline panels share this layout; they differ in the message, the button and whether the
// dialog can be closed.
Dialog OfflineDialog(Caption message, DialogButton button, bool closable) {
    return {"internet_title"_tr, ui::Tone::Blue, "icons/offline", std::move(message), {std::move(button)}, closable};
}

}  // namespace

void UpdateVersionPanel::Spawn(Object& parent, bool obligatory) {
    auto& panel = ui::AddPanel<UpdateVersionPanel>(parent, "update_panel");
    BuildDialog(panel, {.title = "update_heading"_tr,
                        .ribbon = ui::Tone::Blue,
                        .picture = "icons/app",
                        .message = "update_title"_tr,
                        .buttons = {{"update_now", "update_button"_tr, [&panel] { panel.OnClickNewVersion(); }}},
                        .closable = !obligatory});
    panel.Open();
}

void UpdateVersionPanel::OnClickNewVersion() {
    OpenStorePage();
}

void UpdateVersionPanel::OnHide() {
    Close(0.4f);
}

void InternetChecked::Spawn(Object& parent, Action onOnline) {
    auto& panel = ui::AddPanel<InternetChecked>(parent, "internet_required");
    panel.onOnline = std::move(onOnline);
    const DialogButton retry{"internet_retry", "internet_retry"_tr, [&panel] { panel.OnHide(); }};
    BuildDialog(panel, OfflineDialog("internet_required"_tr, retry, false));
    panel.Open();
}

void InternetChecked::OnHide() {
    // A press during a running retry or while the panel is closing is ignored, so two retries
    // can't overlap and run onOnline twice.
    if (!retry.IsRunning() && !IsClosing()) retry = Start(OnClickClose());
}

Sequence InternetChecked::OnClickClose() {
    GetAnimator().Play("Disappear");
    // The check flag is raised for the whole wait and lowered before the result is examined, so
    // both outcomes leave it off.
    core::UIController::Instance().SetInternetCheck(true);
    co_await Seconds(RETRY_SECONDS);
    core::UIController::Instance().SetInternetCheck(false);
    if (!platform::GetDevice().IsOnline()) {
        // The panel still exists after its clip, so it can reappear. Once this sequence has ended,
        // OnHide accepts another press.
        Appear();
        co_return;
    }
    // The clip has already taken the panel off the screen; zero alpha keeps it unseen while Close
    // runs.
    GetObject().alpha = 0;
    Close();
    onOnline();
}

NoInternetPanel& NoInternetPanel::Spawn(Object& parent) {
    auto& panel = ui::AddPanel<NoInternetPanel>(parent, "no_internet");
    const DialogButton ok{"no_internet_ok", "menu_ok"_tr, [&panel] { panel.OnHide(); }};
    BuildDialog(panel, OfflineDialog("internet_message"_tr, ok, true));
    panel.Open();
    return panel;
}

void EnableVersionApp::OnStart() {
    After(0.2f, [this] {
        std::string version = "Ver " + platform::GetDevice().AppVersion();
        // The segment and paying type come from the save, so until that is loaded the text holds
        // just the version.
        if (core::Data().IsLoaded()) {
            const int segment = core::PlayerClassifyController::Instance().GetPlayerClassifyLevel();
            services::APIController::Instance().SetProperty("paying_type", std::to_string(segment));
            version += core::Data().PayingType();
        }
        GetObject().Get<Text>()->Set(version);
    });
}

}  // namespace menu
