#pragma once

#include <string>

#include "core/config/feature_switches.h"
#include "ui/theme.h"

namespace shop {

/// One of the sixteen holidays that have packs on sale. Nothing but this record tells them apart.
struct Season {
    static constexpr int PACKS = 4;

    /// Of its preferences, its title and its emblem.
    const char* code;
    core::EventSetting core::EventData::*window;
    const char* shownKey;
    const char* logName;
    /// Under which the home screen notes that it has shown in this visit.
    const char* popupName;
    ui::Tone ribbon, frame;
    const char* boughtPrefix = "com.griddlerush.";

    const core::EventSetting& Setting() const;
    /// The key of the player's own end time, and the name of its analytics event.
    std::string PackKey() const { return code + std::string("_pack"); }
    /// `pack` counts from 1.
    std::string BoughtKey(int pack) const { return boughtPrefix + (code + std::to_string(pack)); }
    bool IsBought(int pack) const;
    std::string Emblem() const { return std::string("shop/seasons/") + code; }
};

extern const Season Valentine, WomenDay, EasterDay, EarthDay, FatherDay, MotherDay, NoelDay, UsDay, LammasDay,
    CheeseburgerDay, InternationalChefsDay, HalloweenDay, SingleDay, LunarYear, ThanksGivingDay, BlackFriDay;

}  // namespace shop
