#include "app/app.h"
#include "app/wiring.h"
#include "core/service.h"
#include "economy/wiring.h"
#include "menu/account/account_alert.h"
#include "services/services.h"
#include "shop/cards/money_cards.h"

namespace app {

void AddGameServices(App& app) {
    core::AddCoreServices();
    services::AddServices();
    economy::AddEconomyServices();
    app.AddService<shop::LevelRubyCards>("LevelRubyCards");
    app.AddService<menu::AccountAlertHost>("AccountAlertHost");
}

}  // namespace app
