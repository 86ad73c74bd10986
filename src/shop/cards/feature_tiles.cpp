/*
 * Adds the shop tiles that lead to other features: three passes, the lucky spin and the VIP offer.
 * The passes share one table, which supplies their looks, their saved flags and their analytics
 * source, so that one builder and one opening routine serve them all. Each tile is registered with
 * a condition for the shop to ask. A tap on a pass tile logs the click, hides the shop and passes
 * control to the pass's seller, while the spin is bought on its tile.
 */
#include "shop/cards/feature_tiles.h"

#include "core/live/event_stores.h"
#include "core/pref_keys.h"
#include "economy/calendars/daily_vip_reward.h"
#include "economy/lucky_spin/lucky_spin_controller.h"
#include "platform/preferences.h"
#include "services/analytics/api_controller.h"
#include "shop/cards/card_views.h"
#include "shop/screen/shop_controller.h"

namespace shop {

using namespace engine::literals;
using platform::Prefs;
using services::PassFamily;
using TilePlace = ShopController::TilePlace;
namespace pref = core::pref;

namespace {

// Gives each store a plain function with the same signature, so that the table can hold its
// address.
template <class Store>
bool IsActive() {
    return Store::Instance().GetActiveEvent();
}

// The keys are preference names, read afresh at each question; no state of the pass is kept here.
struct PassEntry {
    PassFamily pass;
    /// Of its tile, its title and its picture.
    const char* name;
    ui::Tone tone;
    bool (*isActive)();
    const char *shownKey, *boughtKey, *endedKey, *levelKey;
    const char* clickSource;
};

// Indexed by `int(pass)`, so the rows must stand in the order of the `PassFamily` values. A new
// pass needs its row at the matching place, or the tiles would mix up their flags and sellers.
constexpr PassEntry ENTRIES[] = {
    {PassFamily::EventPass, "gold_pass", ui::Tone::Orange, IsActive<core::EventPassDataController>,
     pref::HAS_SHOW_EVENT_PASS, pref::EP_BUY_PACK, pref::EP_SET_ACTIVE_FALSE, pref::EP_LEVEL_REWARD, "button_getnow"},
    {PassFamily::ChristmasNight, "december_pass", ui::Tone::Red, IsActive<core::ChristmasNightDataController>,
     pref::HAS_SHOW_CHRISTMAS_NIGHT, pref::CN_BUY_PACK, pref::CN_SET_ACTIVE_FALSE, pref::CN_LEVEL_REWARD,
     "cn_button_getnow"},
    {PassFamily::EasterEP, "spring_pass", ui::Tone::Green, IsActive<core::EasterEPDataController>,
     pref::HAS_SHOW_EASTER_EP, pref::ET_BUY_PACK, pref::ET_SET_ACTIVE_FALSE, pref::ET_LEVEL_REWARD, "et_button_getnow"},
};

void OpenPackPanel(PassFamily pass, ShopController& shop) {
    const PassEntry& entry = ENTRIES[int(pass)];
    const std::string level = std::to_string(Prefs().GetInt(entry.levelKey));
    services::APIController::Instance().LogEventPassUserClickBuy(entry.clickSource, level, entry.pass);
    // The shop goes first, so that the pass panel does not open beneath it. Without a seller in
    // the scene the click is still logged and the shop still closes, but no panel opens.
    shop.OnHide();
    if (auto* seller = engine::Find<GoldPassSeller>()) seller->OpenGoldPassFromShop(entry.pass);
}

void BTN_Click_OpenGoldPass(ShopController& shop) {
    OpenPackPanel(PassFamily::EventPass, shop);
}

void BTN_Click_OpenChristmasNightGoldPass(ShopController& shop) {
    OpenPackPanel(PassFamily::ChristmasNight, shop);
}

void BTN_Click_OpenEasterGoldPass(ShopController& shop) {
    OpenPackPanel(PassFamily::EasterEP, shop);
}

// One name yields all the others: "gold_pass" gives the tile "gold_pass_tile", the text key
// "shop_gold_pass", the picture "shop/gold_pass" and the button "get_gold_pass".
void AddPassEntry(ShopController& shop, PassFamily pass, void (*onClick)(ShopController&)) {
    const PassEntry& entry = ENTRIES[int(pass)];
    const std::string name = entry.name;
    // The reference stays valid after this function returns, because it leads to the constant
    // table. The seller is checked too, since without one the button could open nothing.
    engine::Object& tile = shop.AddTile(name + "_tile", TilePlace::BeforeBundles, [&entry] {
        return engine::Find<GoldPassSeller>() && IsGoldPassOffered(entry.pass);
    });
    BuildFeatureTile(tile, engine::Caption::Key("shop_" + name), "shop/" + name, "shop_pass_pitch"_tr, entry.tone);
    ui::TextButton(tile, "get_" + name, "shop_get_now"_tr, TILE_BUTTON_AT, ui::Tone::Green, TILE_BUTTON_SIZE)
        .onClick.Connect(shop, [onClick, &shop] { onClick(shop); });
}

void AddSpinTile(ShopController& shop) {
    engine::Object& tile =
        shop.AddTile("spin_tile", TilePlace::AfterBundles, economy::LuckySpinController::IsAvailable);
    BuildFeatureTile(tile, "product_luckyspin"_tr, "economy/wheel_icon", "shop_spin_pitch"_tr, ui::Tone::Pink);
    services::BuyButton(tile, "buy_spin", services::product::LUCKY_SPIN, TILE_BUTTON_AT, TILE_BUTTON_SIZE)
        .onPurchaseComplete.Connect(shop, economy::LuckySpinShop::OnSpinIAP);
}

void AddVipTile(ShopController& shop) {
    engine::Object& tile = shop.AddTile("vip_tile", TilePlace::AfterBundles, [] { return true; });
    // Fits the card to the tile's height and then narrows or widens the tile to match. A card of
    // 500 by 800 in a tile 640 high gets the scale 0.8, and the tile becomes 400 by 640.
    const float scale = tile.size.y / economy::DailyVipReward::SIZE.y;
    tile.Sized(economy::DailyVipReward::SIZE * scale);
    economy::DailyVipReward::Spawn(tile).GetObject().Scaled(scale);
}

}  // namespace

// A pass is offered while its event is active, once its shown flag is 1, and as long as it is
// neither bought nor marked as ended. Flags that were never set do not read as shown, so a new
// event stays out of the shop until its flag is written.
bool IsGoldPassOffered(PassFamily pass) {
    const PassEntry& entry = ENTRIES[int(pass)];
    return entry.isActive() && Prefs().GetInt(entry.shownKey) == 1 && Prefs().GetInt(entry.boughtKey) == 0 &&
           Prefs().GetInt(entry.endedKey) == 0;
}

void AddFeatureTiles(ShopController& shop) {
    AddPassEntry(shop, PassFamily::EventPass, BTN_Click_OpenGoldPass);
    AddPassEntry(shop, PassFamily::ChristmasNight, BTN_Click_OpenChristmasNightGoldPass);
    AddPassEntry(shop, PassFamily::EasterEP, BTN_Click_OpenEasterGoldPass);
    AddSpinTile(shop);
    AddVipTile(shop);
}

}  // namespace shop
