/*
 * Brings up the game's services in a fixed order, after the outside services and before any scene
 * is registered. Some areas add their own through one call; the rest are placed here, each on an
 * object that survives scene changes.
 */
#include "app/app.h"
#include "app/wiring.h"
#include "core/service.h"
#include "economy/wiring.h"
#include "events/dice/dice_event_ui_controller.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "guidance/goals.h"
#include "guidance/menu_tutorials/menu_tutor.h"
#include "guidance/triggered/event_manager.h"
#include "menu/account/account_alert.h"
#include "passes/wiring.h"
#include "services/services.h"
#include "shop/cards/money_cards.h"
#include "shop/offers/starter_pack.h"

namespace app {

void AddGameServices(App& app) {
    core::AddCoreServices();
    services::AddServices();
    economy::AddEconomyServices();
    passes::AddPassServices();
    // Both settlements run once the core, economy and pass services have been added.
    shop::StarterPackController::SettleUntakenPayments();
    events::DiceEventUIController::SettleUntakenPayments();
    app.AddService<shop::LevelRubyCards>("LevelRubyCards");
    app.AddService<guidance::EventManager>("EventManager");
    app.AddService<guidance::MenuTutor>("MenuTutor");
    app.AddService<events::DataSuperChefListName>("DataSuperChefListName");
    guidance::AddGoalServices();
    app.AddService<menu::AccountAlertHost>("AccountAlertHost");
}

}  // namespace app
