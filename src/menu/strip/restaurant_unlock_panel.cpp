/*
 * Fills a dialog for a locked chapter and opens it over the given parent. Spawn creates the panel
 * and passes the chapter to Init, which chooses the texts. The button closes the panel and sends
 * the player to the home screen's choice of restaurant.
 */
#include "menu/strip/restaurant_unlock_panel.h"

#include "core/data/data_controller.h"
#include "core/home_screen.h"
#include "menu/dialog.h"

namespace menu {

using namespace engine::literals;

namespace {

constexpr float HIDE_SECONDS = 0.25f;

}  // namespace

void RestaurantUnlockPanel::Spawn(engine::Object& parent, int chapter) {
    ui::AddPanel<RestaurantUnlockPanel>(parent, "restaurant_locked").Init(chapter);
}

void RestaurantUnlockPanel::Init(int chapter) {
    // Starts with the texts for a chapter that has no data; the lookup below replaces the title
    // and adds a message when it has.
    Dialog dialog{.title = "res_comming_soon"_tr,
                  .picture = BuildingOf(chapter),
                  .buttons = {{"find_keys", "menu_find_keys"_tr, [this] { OnClickFind(); }}}};
    if (const auto* restaurant = core::Data().GetRestaurantById(chapter)) {
        dialog.title = NameOf(chapter);
        // The text takes the keys owned first and the keys required second.
        dialog.message = "res_unlock_message"_tr.With(core::Data().GetTotalKeyGranted(), restaurant->keyRequired);
    }
    BuildDialog(*this, std::move(dialog)).message.style.size = 56;
    Open();
}

void RestaurantUnlockPanel::OnHide() {
    Close(HIDE_SECONDS);
}

void RestaurantUnlockPanel::OnClickFind() {
    OnHide();
    if (auto* home = engine::Find<core::HomeScreen>()) home->OpenLastestRestaurant();
}

}  // namespace menu
