/*
 * Takes the player from a task's "Go" to the place it names. Navigate sorts the number into a
 * restaurant or a Destination. For restaurants the path then depends on the zone: one already
 * shown is handled by the present home screen, while another is reached by storing the choice and
 * loading the scene again through TravelTo.
 */
#include "guidance/tasks/task_navigation.h"

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/pref_keys.h"
#include "core/scene_controller.h"
#include "core/scene_names.h"
#include "core/shop_access.h"
#include "core/zones.h"
#include "economy/ads/free_ruby_video_rewards.h"
#include "economy/home_access.h"
#include "economy/ice_cream/ice_cream_controller.h"
#include "platform/preferences.h"

namespace guidance {

using core::Data;
using core::PlayStateScene;
using platform::Prefs;

namespace {

// Without a stored zone this compares with NO_ZONE, so a real zone counts as not shown and the
// player travels.
bool IsShown(int zone) {
    return Prefs().GetInt(core::pref::ZONE_INDEX, core::NO_ZONE) == zone;
}

void TravelTo(int zone, int restaurant) {
    // Left standing, the last win would be credited again by the new home screen.
    core::LevelDataController::Instance().lastestPassedLevel = nullptr;
    // The home screen opens a restaurant only for a player who comes from one.
    Data().currentChapter = restaurant;
    // Stored before the load, so that the new home screen finds it in place.
    Prefs().SetInt(core::pref::ZONE_INDEX, zone);
    core::SceneController::Instance().LoadScene(core::scene::MAIN_MENU, true);
}

// The tab matters only when the zone is already shown; TravelTo carries just the zone and the
// restaurant.
void OpenHighestRestaurant(int tab) {
    const auto& player = core::PlayerClassifyController::Instance();
    const int zone = core::HighestOpenZone(player.maxKeyGranted);
    if (IsShown(zone)) return economy::Home().OnOpenMaxResInZone(tab);
    Data().SetStateGame(PlayStateScene::mainHome);  // or an earlier "Go" would choose the restaurant
    TravelTo(zone, player.maxRes);
}

}  // namespace

void Navigate(int type) {
    // Restaurant numbers are tested first, so MAX_RESTAURANT has to stay below 18, where
    // Destination begins. From there the values run on: 19 is the booster shop and 22 the
    // upgrades. A type such as 0 matches no case and does nothing.
    if (type >= 1 && type <= core::DataController::MAX_RESTAURANT) return OpenResByID(type);
    switch (Destination(type)) {
        case Destination::HighestRestaurant:
            return OpenMaxRes();
        case Destination::BoosterShop:
            // Without a shop in the scene the call does nothing.
            if (auto* shop = engine::Find<core::ShopAccess>()) shop->OpenShopPanel(core::shop_tab::BOOSTERS);
            return;
        case Destination::VideoTrack:
            return economy::FreeRubyVideoRewards::Instance().OnClickShowAdsPanel();
        case Destination::IceCreamTruck:
            return economy::IceCreamController::Instance().OnBtnIceCreamCarClick();
        case Destination::Upgrades:
            return OpenMaxUpgrade();
    }
}

void OpenResByID(int idRes) {
    const int zone = core::ZoneOf(idRes);
    // The number and the state are written before the paths part, so both find them set.
    // OpenHighestRestaurant puts the state back to mainHome before it travels.
    Prefs().SetInt(core::pref::RES_INDEX, idRes);
    Data().SetStateGame(PlayStateScene::navigationBy_ID);
    IsShown(zone) ? economy::Home().OnSelectRestaurant(idRes, false, core::home_tab::LEVELS) : TravelTo(zone, idRes);
}

void OpenMaxRes() {
    OpenHighestRestaurant(core::home_tab::LEVELS);
}

void OpenMaxUpgrade() {
    OpenHighestRestaurant(core::home_tab::INGREDIENTS);
}

}  // namespace guidance
