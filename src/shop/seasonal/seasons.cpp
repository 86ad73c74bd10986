#include "shop/seasonal/seasons.h"

#include "core/data/player_classify_controller.h"
#include "platform/preferences.h"

namespace shop {

using core::EventData;
using enum ui::Tone;

const core::EventSetting& Season::Setting() const {
    return core::PlayerClassifyController::Instance().eventData.*window;
}

bool Season::IsBought(int pack) const {
    return platform::Prefs().GetInt(BoughtKey(pack)) != 0;
}

std::span<const Season> SeasonalPacks() {
    static constexpr Season SEASONS[] = {
        {"vd", &EventData::valentine, "HasShowValentine", "ValentineDay_", "valentine", Red, Pink},
        {"wd", &EventData::womenday, "HasShowWomenDay", "WomenDay_", "womenday", Pink, Purple},
        {"ed", &EventData::easterday, "HasShowEasterDay", "EasterDay_", "easterday", Pink, Green},
        {"etd", &EventData::earthday, "HasShowEarthDay", "EarthDay_", "earthday", Blue, Green},
        {"fd", &EventData::fatherday, "HasShowFatherDay", "FatherDay_", "fatherday", Orange, Blue},
        {"md", &EventData::motherday, "HasShowMotherDay", "MotherDay_", "motherday", Teal, Pink},
        {"ne", &EventData::noelday, "HasShowNoelDay", "NoelDay_", "noelday", Green, Red, ""},
        {"usd", &EventData::usday, "HasShowUsDay", "UsDay_", "usday", Red, Blue},
        {"lmd", &EventData::lammasday, "HasShowLammasDay", "LammasDay_", "lammasday", Green, Gold},
        {"cbd", &EventData::cheeseburgerday, "HasShowCheeseBurgerDay", "CheeseburgerDay_", "cheeseday", Red, Gold},
        {"icd", &EventData::internationalchefday, "HasShowInternationalChefsDay", "InternationalChefsDay_", "chefsday",
         Red, Teal},
        {"hld", &EventData::halloweenday, "HasShowHalloweenDay", "HalloweenDay_", "halloweenday", Orange, Purple},
        {"sd", &EventData::singleday, "HasShowSingleDay", "SingleDay_", "singleday", Purple, Teal},
        {"lunaryear", &EventData::lunaryear, "HasShowLunarYear", "LunarYear_", "lunaryear", Gold, Red},
        {"tgd", &EventData::thanksgivingday, "HasShowThanksGivingDay", "ThanksGivingDay_", "thankgivingday", Red,
         Orange},
        {"bfd", &EventData::blackfriday, "HasShowBlackFriDay", "BlackFriDay_", "blackfriday", Red, Grey},
    };
    return SEASONS;
}

}  // namespace shop
