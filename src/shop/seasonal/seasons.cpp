/*
 * Holds the table of seasons and the two questions whose answers depend on the player. A season
 * stores no settings of its own: it points at a member of the player's event data and reads it at
 * each call. Purchases are looked up in the preferences under a key made from the season's record.
 */
#include "shop/seasonal/seasons.h"

#include "core/data/player_classify_controller.h"
#include "platform/preferences.h"

namespace shop {

using core::EventData;
using enum ui::Tone;

const core::EventSetting& Season::Setting() const {
    // `window` is a pointer to a member, so Valentine reads `eventData.valentine`. The result is a
    // reference into the controller's data, not a copy.
    return core::PlayerClassifyController::Instance().eventData.*window;
}

bool Season::IsBought(int pack) const {
    // Packs count from 1, and the number directly follows the code: pack 2 of Valentine has a key
    // ending in "vd2".
    return platform::Prefs().GetInt(BoughtKey(pack)) != 0;
}

// The values follow the order of the fields, ribbon tone before frame tone. The code "vd" goes
// into the caption key "season_vd", the picture "shop/seasons/vd" and the preference keys, so
// changing it means renaming those as well. The header's `extern` gives these constants external
// linkage; a namespace-level `const` would otherwise stay private to this file.
const Season Valentine{"vd", &EventData::valentine, "HasShowValentine", "ValentineDay_", "valentine", Red, Pink};
const Season WomenDay{"wd", &EventData::womenday, "HasShowWomenDay", "WomenDay_", "womenday", Pink, Purple};
const Season EasterDay{"ed", &EventData::easterday, "HasShowEasterDay", "EasterDay_", "easterday", Pink, Green};
const Season EarthDay{"etd", &EventData::earthday, "HasShowEarthDay", "EarthDay_", "earthday", Blue, Green};
const Season FatherDay{"fd", &EventData::fatherday, "HasShowFatherDay", "FatherDay_", "fatherday", Orange, Blue};
const Season MotherDay{"md", &EventData::motherday, "HasShowMotherDay", "MotherDay_", "motherday", Teal, Pink};
// The last value replaces the default `boughtPrefix`, which the other seasons leave out.
const Season NoelDay{"ne", &EventData::noelday, "HasShowNoelDay", "NoelDay_", "noelday", Green, Red, ""};
const Season UsDay{"usd", &EventData::usday, "HasShowUsDay", "UsDay_", "usday", Red, Blue};
const Season LammasDay{"lmd", &EventData::lammasday, "HasShowLammasDay", "LammasDay_", "lammasday", Green, Gold};
// The three names are spelt separately and none is derived from another, so each must be kept
// exactly as it is.
const Season CheeseburgerDay{
    "cbd", &EventData::cheeseburgerday, "HasShowCheeseBurgerDay", "CheeseburgerDay_", "cheeseday", Red, Gold};
const Season InternationalChefsDay{
    "icd", &EventData::internationalchefday, "HasShowInternationalChefsDay", "InternationalChefsDay_", "chefsday", Red,
    Teal};
const Season HalloweenDay{
    "hld", &EventData::halloweenday, "HasShowHalloweenDay", "HalloweenDay_", "halloweenday", Orange, Purple};
const Season SingleDay{"sd", &EventData::singleday, "HasShowSingleDay", "SingleDay_", "singleday", Purple, Teal};
const Season LunarYear{"lunaryear", &EventData::lunaryear, "HasShowLunarYear", "LunarYear_", "lunaryear", Gold, Red};
const Season ThanksGivingDay{
    "tgd", &EventData::thanksgivingday, "HasShowThanksGivingDay", "ThanksGivingDay_", "thankgivingday", Red, Orange};
const Season BlackFriDay{"bfd", &EventData::blackfriday, "HasShowBlackFriDay", "BlackFriDay_", "blackfriday", Red,
                         Grey};

}  // namespace shop
