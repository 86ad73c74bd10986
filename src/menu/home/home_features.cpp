#include "menu/home/home_features.h"

#include "economy/wiring.h"
#include "menu/event_map/event_level_selector_controller.h"
#include "menu/home/idle_hint.h"
#include "menu/home/main_menu_controller.h"
#include "shop/home_offers.h"

namespace menu {

using namespace engine::literals;

namespace {

void AddItalyEventButton(MainMenuController& home) {
    engine::Object& slot = home.AddButtonSlot(core::HomeSlot::ItalyEvent);
    engine::Button& button =
        ui::FeatureButton(slot, "italy_event", EmblemOf(ITALY_CHAPTER), "menu_italy_event"_tr, ui::Tone::Green).button;
    button.onClick.Connect(home, [&home] { home.OnClickOpenEventLevelPanel(ITALY_CHAPTER); });
    button.GetObject().SetActive(gate::ITALY_EVENT.IsPassed());
}

}  // namespace

void AddHomeFeatures(MainMenuController& home) {
    economy::AddHomeFeatures(home);
    shop::AddHomeFeatures(home);
    AddItalyEventButton(home);
    home.GetObject().Add<IdleHint>(home);
}

}  // namespace menu
