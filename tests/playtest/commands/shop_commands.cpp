// Set-up for the shop's offers.

#include "core/pref_keys.h"
#include "platform/preferences.h"
#include "playtest/progress.h"
#include "playtest/script.h"
#include "shop/offers/flash_sale.h"
#include "shop/offers/starter_pack.h"
#include "shop/seasonal/seasonal_packs.h"
#include "shop/timing.h"

namespace playtest {
namespace {

using platform::Prefs;

/// Such a player has just turned down the offers that pop up after a level.
const ProgressStep OFFERS_SEEN([](core::LevelId) {
    Prefs().SetFloat("pack_timestamp", shop::UtcStamp());
    // The two `IsPassed` checks use the player's own progress: someone past 1-7 gets the daily
    // offer flag, and only someone past 2-6 gets the flash sale keys as well.
    if (core::LevelId{1, 7}.IsPassed()) Prefs().SetInt("showDailyoffer", 1);
    if (!core::LevelId{2, 6}.IsPassed()) return;
    Prefs().SetFloat(core::pref::FLASH_SALE, shop::UtcStamp());
    Prefs().SetFloat(core::pref::FLASH_SALE_WAIT, 48 * shop::HOUR);
});

const Command FLASH("offer flash", "ITEM", "set-up: opens the flash sale for that booster",
                    [](Driver&, Arguments& arguments) {
                        // ITEM is parsed as a number, so a script names the booster by its id and
                        // not by a word.
                        shop::FlashSaleController::DisplayFlashSale(arguments.Int());
                    });

const Command THANKS("offer appreciation", "", "set-up: opens the third starter offer",
                     [](Driver&, Arguments&) { shop::StarterPackController::Instance().OpenAppreciationPack(); });

const Command SEASON("offer season", "CODE", "set-up: opens that holiday's panel, whatever the date",
                     [](Driver&, Arguments& arguments) {
                         const std::string code = arguments.Word();
                         // The search covers the holiday buttons that exist at this moment, so a
                         // scene that holds them has to be open. With none there, the loop does
                         // nothing and the script ends in the error below.
                         for (auto* button : engine::FindAll<shop::SeasonalPackController>()) {
                             if (button->GetSeason().code != code) continue;
                             // The key is written before the panel opens and lies 48 hours ahead
                             // in local time, not in the UTC time that `OFFERS_SEEN` stores.
                             Prefs().SetFloat(button->GetSeason().PackKey(), shop::LocalStamp() + 48 * shop::HOUR);
                             return button->OpenPackPanel();
                         }
                         throw ScriptError("no holiday has the code " + code);
                     });

}  // namespace
}  // namespace playtest
