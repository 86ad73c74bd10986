#include "app/app.h"
#include "app/wiring.h"
#include "core/service.h"
#include "menu/account/account_alert.h"
#include "services/services.h"

namespace app {

void AddGameServices(App& app) {
    core::AddCoreServices();
    services::AddServices();
    app.AddService<menu::AccountAlertHost>("AccountAlertHost");
}

}  // namespace app
