/*
 * Maps the feature records to their JSON keys and judges whether a record that was read is usable.
 * `ConfigText` calls `IsValid` after parsing: a remote record that fails gives way to the built-in
 * one, and a built-in one that fails counts as none. The quoted keys have to match the published
 * JSON, whatever the members are called.
 */
#include "core/config/feature_switches.h"

#include "engine/json.h"
#include "engine/string_tools.h"

namespace core {

bool PlayerClassifyData::IsValid() const {
    // Both lists need an entry for every segment, so that indices 0 to 4 exist in each. Five
    // settings with four conditions are refused; longer lists pass.
    return adsSettingsCollection.size() >= SEGMENTS && adsFullConditions.size() >= SEGMENTS;
}

int LevelNumberSetting::Number() const {
    return engine::ParseInt(level).value_or(0);
}

bool LevelNumberSetting::IsValid() const {
    // An empty optional compares less than any number, so text that does not parse fails here as a
    // negative number does: "7" and "0" pass, "-1" does not.
    return engine::ParseInt(level) >= 0;
}

LevelId ShowAppReview::Level() const {
    // Text that is no level id gives chapter 0, level 0. A record that came through `IsValid` does
    // not need this fallback, but one with its defaults does.
    return LevelId::Parse(level).value_or(LevelId{0, 0});
}

bool ShowAppReview::IsValid() const {
    return LevelId::Parse(level).has_value();
}

void AdsSetting::Describe(engine::json::Fields& field) {
    field("adsName", adsName)("adsQuota", adsQuota)("adsCooldown", adsCooldown);
}

void AdsSettings::Describe(engine::json::Fields& field) {
    field("adsSettings", adsSettings);
}

void AdsFullCondition::Describe(engine::json::Fields& field) {
    field("Chap", Chap)("Level", Level)("PauseCount", PauseCount)("FailCount", FailCount)("WinCount", WinCount);
    field("TimeCheck", TimeCheck);
}

void PlayerClassifyData::Describe(engine::json::Fields& field) {
    field("moneyThreshold", moneyThreshold)("keyThresholds", keyThresholds);
    field("adsSettingsCollection", adsSettingsCollection)("adsFullConditions", adsFullConditions);
}

void NewUpdateData::Describe(engine::json::Fields& field) {
    field("show", show)("obligatory", obligatory);
}

void EventSetting::Describe(engine::json::Fields& field) {
    field("eventPack", eventPack)("timeStart", timeStart)("timeEnd", timeEnd)("chapter", chapter)("level", level);
}

void EventData::Describe(engine::json::Fields& field) {
    // A new pack has to be added here as well as to the struct; otherwise its JSON is not read and
    // it stays at its defaults.
    field("valentine", valentine)("womenday", womenday)("easterday", easterday)("earthday", earthday);
    field("fatherday", fatherday)("motherday", motherday)("usday", usday)("lammasday", lammasday);
    field("cheeseburgerday", cheeseburgerday)("internationalchefday", internationalchefday);
    field("halloweenday", halloweenday)("singleday", singleday)("thanksgivingday", thanksgivingday);
    field("blackfriday", blackfriday)("noelday", noelday)("lunaryear", lunaryear);
}

void PiggySetting::Describe(engine::json::Fields& field) {
    field("piggyactive", piggyactive)("chapter", chapter)("level", level);
}

void PiggyBankData::Describe(engine::json::Fields& field) {
    field("piggybank", piggybank);
}

void WindowedFeature::Describe(engine::json::Fields& field) {
    field("active", active)("timeStart", timeStart)("timeEnd", timeEnd)("chapter", chapter)("level", level);
}

void DiceEventData::Describe(engine::json::Fields& field) {
    // This `Describe` hides the one of the base, so the base has to be called by name. Without the
    // call the switch, the window and the gate level would not be read from the JSON.
    WindowedFeature::Describe(field);
    field("eventTime", eventTime);
}

void SalePackData::Describe(engine::json::Fields& field) {
    field("isactive", isactive);
}

void ReviewIOSData::Describe(engine::json::Fields& field) {
    field("isReviewIOS", isReviewIOS);
}

void LevelNumberSetting::Describe(engine::json::Fields& field) {
    field("level", level);
}

void ShowAppReview::Describe(engine::json::Fields& field) {
    field("level", level);
}

void Event2Day::Describe(engine::json::Fields& field) {
    field("Value", Value);
}

void CheckInternetConfigData::Describe(engine::json::Fields& field) {
    field("isCheck", isCheck)("chapter", chapter)("level", level);
}

}  // namespace core
