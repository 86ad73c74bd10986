#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/config/level_id.h"

namespace engine::json {
class Fields;
}

/// The remote records that switch features on and off. Dates are "year/month/day", read by `ToolHelper::ToDateTime`;
/// `chapter` and `level` name the level that must hold a star before the feature shows.
namespace core {

/// How many videos one placement may show in a day, and the seconds between two.
struct AdsSetting {
    std::string adsName = "default";
    int adsQuota = 1;
    int adsCooldown = 1800;

    void Describe(engine::json::Fields& field);
};

struct AdsSettings {
    std::vector<AdsSetting> adsSettings;

    void Describe(engine::json::Fields& field);
};

/// When interstitials may show.
struct AdsFullCondition {
    int Chap = 0;
    int Level = 0;
    int PauseCount = 0;
    int FailCount = 0;
    int WinCount = 0;
    int TimeCheck = 0;

    void Describe(engine::json::Fields& field);
};

/// The borders between the payer segments, and the ad rules of each.
struct PlayerClassifyData {
    static constexpr std::size_t SEGMENTS = 5;

    float moneyThreshold = 5.99f;
    std::array<int, 2> keyThresholds{15, 35};
    std::vector<AdsSettings> adsSettingsCollection;
    std::vector<AdsFullCondition> adsFullConditions;

    void Describe(engine::json::Fields& field);
    bool IsValid() const;
};

struct NewUpdateData {
    bool show = true;
    bool obligatory = true;

    void Describe(engine::json::Fields& field);
};

/// One seasonal pack. The default dates are not dates, so a pack that states none is never on sale.
struct EventSetting {
    bool eventPack = true;
    std::string timeStart = "8/2/2023";
    std::string timeEnd = "22/2/2023";
    int chapter = 1;
    int level = 4;

    bool IsUnlockLevel() const { return LevelId{chapter, level}.IsPassed(); }
    void Describe(engine::json::Fields& field);
};

struct EventData {
    EventSetting valentine, womenday, easterday, earthday, fatherday, motherday, usday, lammasday, cheeseburgerday,
        internationalchefday, halloweenday, singleday, thanksgivingday, blackfriday, noelday, lunaryear;

    void Describe(engine::json::Fields& field);
};

struct PiggySetting {
    bool piggyactive = true;
    int chapter = 1;
    int level = 7;

    bool IsUnlockLevel() const { return LevelId{chapter, level}.IsPassed(); }
    void Describe(engine::json::Fields& field);
};

struct PiggyBankData {
    PiggySetting piggybank;

    void Describe(engine::json::Fields& field);
};

/// A feature with a switch, a window and a gate level.
struct WindowedFeature {
    bool active = true;
    std::string timeStart;
    std::string timeEnd;
    int chapter = 1;
    int level = 7;

    bool IsUnlockLevel() const { return LevelId{chapter, level}.IsPassed(); }
    void Describe(engine::json::Fields& field);
};
using LuckySpinData = WindowedFeature;
using BbqEventData = WindowedFeature;

struct DiceEventData : WindowedFeature {
    int eventTime = 0;  ///< seconds from its first start

    void Describe(engine::json::Fields& field);
};
using SpinEventData = DiceEventData;

struct SalePackData {
    bool isactive = true;

    void Describe(engine::json::Fields& field);
};

struct ReviewIOSData {
    bool isReviewIOS = false;

    void Describe(engine::json::Fields& field);
};

/// A level id of the first restaurant, as text.
struct LevelNumberSetting {
    std::string level;

    /// 0 until loaded.
    int Number() const;
    void Describe(engine::json::Fields& field);
    bool IsValid() const;
};
using LevelBackNotMain = LevelNumberSetting;
using ShowButtonPause = LevelNumberSetting;

/// The level after whose first win the player may be asked for a rating.
struct ShowAppReview {
    std::string level;

    LevelId Level() const;
    void Describe(engine::json::Fields& field);
    bool IsValid() const;
};

/// The master switch of the rotating events.
struct Event2Day {
    bool Value = false;

    void Describe(engine::json::Fields& field);
};

struct CheckInternetConfigData {
    bool isCheck = false;
    int chapter = 1;
    int level = 5;

    bool IsUnlockLevel() const { return LevelId{chapter, level}.IsPassed(); }
    void Describe(engine::json::Fields& field);
};

}  // namespace core
