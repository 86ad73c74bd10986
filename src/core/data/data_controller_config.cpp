// The configuration that every load reads anew.
#include "core/config/firebase_service_controller.h"
#include "core/data/data_controller.h"
#include "core/live/event_stores.h"
#include "core/pref_keys.h"
#include "engine/log.h"
#include "engine/string_tools.h"
#include "platform/preferences.h"

namespace core {
namespace {

// Fills the controller's configuration members from the remote configuration, parsing one text per
// member. The load runs this before it reads the save, because the record is then brought up to
// date against a catalogue built from the items, restaurants and tasks set here. Most members are
// simply overwritten, while the restaurant list is rebuilt entry by entry.
constexpr int ALL_CUSTOMERS = 100;
/// A text below the first length is no restaurant, and one below the second is the last.
constexpr std::size_t SHORTEST_RESTAURANT_TEXT = 12, SHORTEST_TEXT_WITH_SUCCESSOR = 14;

const FirebaseServiceController& Remote() {
    return FirebaseServiceController::Instance();
}

}  // namespace

void DataController::LoadConfiguration() {
    LoadDeviceIdData();
    LoadVersiondata();
    LoadExtraJobData();
    LoadABtesting();
    LoadAdsRewardData();
    LoadABTestShop();
    LoadCustomerData();
    LoadTaskAndAchievementData();
    LoadLiveEventConfiguration();
    itemsData = Remote().GetItemsData().Parse<ItemsData>();
    LoadRestaurants();
}

void DataController::LoadDeviceIdData() {
    deviceIdData = Remote().GetDeviceId().Parse<DeviceIdData>();
}

void DataController::LoadVersiondata() {
    version = Remote().GetVersionApp().Parse<VersionApp>();
}

void DataController::LoadExtraJobData() {
    ExtraJobData = Remote().GetExtraJobData().Parse<core::ExtraJobData>();
}

// An empty answer leaves the group stored by an earlier run in place, so the player is not dropped
// from it.
void DataController::LoadABtesting() {
    const std::string group = Remote().GetABtestingIndex();
    if (!group.empty()) platform::Prefs().SetString(pref::AB_TESTING, group);
}

void DataController::LoadAdsRewardData() {
    adsRewardData = Remote().GetAdsRewardData().Parse<AdsRewards>();
}

// Only the exact text "1" gives 1; an empty or different text gives 0.
void DataController::LoadABTestShop() {
    IsShowShop = Remote().GetABTestShop() == "1";
}

void DataController::LoadCustomerData() {
    const auto percent = engine::ParseInt(Remote().GetCustomerData());
    if (!percent) engine::log::Error("The remote configuration \"customer_data\" is not a whole number");
    // Only a text that fails to parse becomes 100; a parsed 0 stays 0.
    customerPercent = percent.value_or(ALL_CUSTOMERS);
}

void DataController::LoadTaskAndAchievementData() {
    taskAndAchievements = ConfigText("achievement_config").Parse<TaskAndAchievements>();
}

void DataController::LoadRestaurants() {
    // A reload in the same run would otherwise append every restaurant a second time.
    restaurantDatas.clear();
    // Numbers must run from 1 without a gap: if number 3 yields no restaurant, number 4 is never
    // asked for.
    for (int number = 1;; ++number) {
        const ConfigText text = Remote().GetRestaurantData(RestaurantKey(number));
        auto restaurant = ParseRestaurant(text, SHORTEST_RESTAURANT_TEXT);
        if (!restaurant) return;
        restaurantDatas.push_back(std::move(*restaurant));
        // Checked after the push, so a 13-character text that parses is still added and then ends
        // the list.
        if (text.Text().size() < SHORTEST_TEXT_WITH_SUCCESSOR) return;
    }
}

}  // namespace core
