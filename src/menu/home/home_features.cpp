/*
 * Puts the home screen together from its features: the economy, shop, passes and guidance modules
 * add their own parts, and the Italy event button, the ticket buttons for test users and the idle
 * hint are added here. Everything hangs on the one MainMenuController, which must already have its
 * button slots and view.
 */
#include "menu/home/home_features.h"

#include "economy/wiring.h"
#include "events/event_2day_manager.h"
#include "guidance/goals.h"
#include "menu/event_map/event_level_selector_controller.h"
#include "menu/home/idle_hint.h"
#include "menu/home/main_menu_controller.h"
#include "passes/pass.h"
#include "passes/wiring.h"
#include "shop/home_offers.h"

namespace menu {

using namespace engine::literals;

namespace {

void AddItalyEventButton(MainMenuController& home) {
    engine::Object& slot = home.AddButtonSlot(core::HomeSlot::ItalyEvent);
    engine::Button& button =
        ui::FeatureButton(slot, "italy_event", EmblemOf(ITALY_CHAPTER), "menu_italy_event"_tr, ui::Tone::Green).button;
    button.onClick.Connect(home, [&home] { home.OnClickOpenEventLevelPanel(ITALY_CHAPTER); });
    // The gate is read once, while the screen is being built. The button is made either way, so
    // its slot is filled even when it starts hidden.
    button.GetObject().SetActive(gate::ITALY_EVENT.IsPassed());
}

void AddTicketCheats(MainMenuController& home) {
    if (!core::Data().IsTestUser()) return;
    for (const passes::PassRecord* record : passes::ALL_PASSES) {
        const passes::Pass pass(*record);
        if (!pass.IsOpenToPlayer()) continue;
        for (const int tickets : {1, 5}) {
            // Each open pass gets two buttons, for 1 and 5 tickets. The handler captures the pass
            // and the amount by value, because both loop variables are gone by the time of a
            // press.
            AddDeveloperButton(home.View(), fmt::format("{}_add_{}", record->name, tickets),
                               fmt::format("{} +{}", record->shortName, tickets))
                .onClick.Connect(home, [pass, tickets] { pass.AddTickets(tickets); });
        }
    }
}

}  // namespace

void AddHomeFeatures(MainMenuController& home) {
    economy::AddHomeFeatures(home);
    shop::AddHomeFeatures(home);
    home.GetObject().AddChild("events").Add<events::Event2DayManager>();
    passes::AddHomeFeatures(home);
    AddItalyEventButton(home);
    AddTicketCheats(home);
    guidance::AddGoalButtons(home);
    home.GetObject().Add<IdleHint>(home);
}

}  // namespace menu
