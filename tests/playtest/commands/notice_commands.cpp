// The notices that only a failure or a purchase would bring up, for the gallery.

#include "core/account/clear_all_data_controller.h"
#include "core/account/database_controller.h"
#include "core/notices.h"
#include "core/ui_controller.h"
#include "playtest/script.h"
#include "ui/kit.h"

namespace playtest {
namespace {

using core::DatabaseController;

// The values are plain function pointers, so an entry can capture nothing and has to fetch its
// service itself when called. Nothing is shown while the map is built. The account deletion needs
// a canvas to spawn on and makes its own; the login entry starts the login itself instead of
// spawning an overlay.
const std::map<std::string, void (*)()> NOTICES{
    {"restore_done", [] { DatabaseController::Instance().SpawnRestoreOverlay(); }},
    {"restore_failed", [] { DatabaseController::Instance().SpawnRestoreFailOverlay(); }},
    {"ads_removed", [] { DatabaseController::Instance().SpawnRemoveAdsSuccessOverlay(); }},
    {"internet_warning", [] { core::UIController::Instance().SpawnInternetWarning(); }},
    {"save_failed", [] { core::SpawnSaveFailedNotice(); }},
    {"delete_account", [] { core::ClearAllDataController::Spawn(ui::MakeCanvas("Canvas", engine::layer::OVERLAY)); }},
    {"login", [] { DatabaseController::Instance().LoginWithFaceBook(); }},
};

const Command NOTICE("notice", "NAME", "set-up: shows a notice of the core services",
                     [](Driver&, Arguments& arguments) {
                         // An unknown name is reported as a mistake in the script, by
                         // `ScriptError`, before any service is touched.
                         const auto notice = NOTICES.find(arguments.Word());
                         if (notice == NOTICES.end()) throw ScriptError("there is no such notice");
                         notice->second();
                     });

}  // namespace
}  // namespace playtest
