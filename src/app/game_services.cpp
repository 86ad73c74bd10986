#include "app/app.h"
#include "app/wiring.h"
#include "core/service.h"
#include "economy/wiring.h"
#include "menu/account/account_alert.h"
#include "services/services.h"

namespace app {

void AddGameServices(App& app) {
    core::AddCoreServices();
    services::AddServices();
    economy::AddEconomyServices();
    app.AddService<menu::AccountAlertHost>("AccountAlertHost");
}

}  // namespace app
