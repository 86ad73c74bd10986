/*
 * Loads the live switches and sorts the player by money spent or, when nothing was spent, by keys
 * earned. Two scales stand side by side: `GetPlayerClassifyLevel` works out 0 to 4 on each call
 * and selects the ad settings and the pack segment, while `UpdatePlayerClassifyLevel` stores a
 * finer level that stays as it is until the next update. Both use thresholds that `LoadData`
 * fills, so loading comes first.
 */
#include "core/data/player_classify_controller.h"

#include "core/collaborators.h"
#include "core/config/firebase_service_controller.h"
#include "core/data/data_controller.h"
#include "core/live/event_2day_data_manager.h"
#include "core/pref_keys.h"
#include "core/tool_helper.h"
#include "engine/log.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace core {
namespace {

// `SMALL_PAYER` is also the index of the first paying label in `PAYING_TYPES`, after the three key
// segments.
constexpr int SMALL_PAYER = 3, LARGE_PAYER = 4;

/// The labels by paying level, and the spending above which each level from `SMALL_PAYER` on begins.
constexpr std::array PAYING_TYPES{"f1", "f2", "f3", "i1", "i3", "i10", "i25", "i50", "i150", "i300"};
// Three key segments and these seven bands make up the ten labels, so a new band needs a new label
// too.
constexpr std::array SPENDING_BANDS{0.f, 3.f, 10.f, 25.f, 50.f, 150.f, 300.f};

template <class Record>
void Load(Record& record, const ConfigText& text) {
    record = text.Parse<Record>();
}

template <class Record>
Record EntryOrDefault(const std::vector<Record>& list, int index) {
    // A configured list may be shorter than the five segments: with three entries, segment 4 gets
    // a default record.
    return index < std::ssize(list) ? list[index] : Record{};
}

}  // namespace

void PlayerClassifyController::LoadData() {
    const auto& remote = FirebaseServiceController::Instance();
    Load(playerClassifyData, remote.GetPlayerClassifyData());
    Load(newUpdateData, remote.GetNewUpdateData());
    Load(eventData, remote.GetEventData());
    Load(piggyBankData, remote.GetPiggyBankData());
    Load(luckySpinData, remote.GetLuckySpinData());
    Load(bbqEventData, remote.GetBbqEventData());
    Load(diceEventData, remote.GetDiceEventData());
    spinEventData.active = false;  // its wheel has no prizes
    Load(salePackData, remote.GetSalePackData());
    Load(reviewIOSData, remote.GetReviewIOSData());
    Load(levelBackNotMain, remote.GetLevelBackToMainData());
    Load(showButtonPause, remote.GetLevelButtonPauseData());
    Load(showAppReview, remote.GetLeveRateUpData());
    Load(event2Day, remote.GetEvent2DayData());
    Load(checkInternetConfigData, remote.GetCheckInternetConfigDataData());
    // Comes last, when every record above is in place; without an ad policy it is skipped.
    if (auto* ads = engine::Find<AdPolicy>()) ads->InitAds();
}

int PlayerClassifyController::GetPlayerClassifyLevel() const {
    const float spend = Data().UserIapValue();
    // The threshold itself counts as large: with 20, a spend of 20 gives 4, 19.99 gives 3, and 0
    // goes by keys.
    if (spend >= playerClassifyData.moneyThreshold) return LARGE_PAYER;
    return spend > 0 ? SMALL_PAYER : KeySegment();
}

int PlayerClassifyController::GetPlayerClassifyLevelForPack() const {
    // Indexed by the payer segment, so it needs one entry for each value from 0 to 4.
    constexpr std::array PACK_SEGMENTS{0, 1, 1, 2, 3};
    return PACK_SEGMENTS[GetPlayerClassifyLevel()];
}

AdsSettings PlayerClassifyController::GetAdsSettings() const {
    return EntryOrDefault(playerClassifyData.adsSettingsCollection, GetPlayerClassifyLevel());
}

AdsFullCondition PlayerClassifyController::GetAdsFullCondition() const {
    return EntryOrDefault(playerClassifyData.adsFullConditions, GetPlayerClassifyLevel());
}

void PlayerClassifyController::UpdatePlayerClassifyLevel() {
    const float spend = Data().UserIapValue();
    engine::log::Info("totalMoneyPay: {}", spend);
    // Counts the floors strictly below the spend. 12 passes 0, 3 and 10, so 3 bands give level 3 +
    // 3 - 1 = 5, "i10"; exactly 10 passes two and stays at level 4, "i3".
    const int bands = int(std::ranges::count_if(SPENDING_BANDS, [&](float floor) { return spend > floor; }));
    playerclassifyLevel = bands > 0 ? SMALL_PAYER + bands - 1 : KeySegment();
    Data().SetPayingType(PAYING_TYPES[playerclassifyLevel]);
}

int PlayerClassifyController::GetPlayerTier() const {
    // The record's tier goes on being computed from results; it is only hidden here while an early
    // chapter, or none, is current.
    return Data().currentChapter < Tier::FIRST_CHAPTER ? Tier::Normal : Data().GetGameData().PlayerTier();
}

void PlayerClassifyController::SaveGameResult(bool gameResult, bool isUseItem) {
    ++(gameResult ? winCount : loseCount);
    Data().GetGameData().SaveGameResult(gameResult, isUseItem);
}

bool PlayerClassifyController::CheckDIceEventAvailable() const {
    const platform::Preferences& prefs = platform::Prefs();
    const engine::DateTime now = platform::LocalNow();
    // The player's own window runs `eventTime` seconds from the stored start; the sum is made in
    // double so that it cannot overflow an int.
    const double personalEnd = double(prefs.GetInt(pref::FIRST_TIME_START_DICE_EVENT)) + diceEventData.eventTime;
    // The common window and the player's own must both be open, with their ends excluded, and an
    // event already done stays closed.
    return diceEventData.active && prefs.GetInt(pref::HAS_SHOW_DICE_EVENT) == 1 &&
           ToolHelper::ToDateTime(diceEventData.timeStart) < now &&
           now < ToolHelper::ToDateTime(diceEventData.timeEnd) && now.SecondsSince2000() < personalEnd &&
           !Event2DayDataManager::Instance().HasDoneEventByID(TypeEvent2Day::DiceEvent);
}

/// For a player who never paid.
int PlayerClassifyController::KeySegment() const {
    // Callers arrive here only with a spend that is not above 0, so this catches a negative total,
    // which gets segment 0 whatever the keys.
    if (Data().UserIapValue() != 0) return 0;
    const int keys = Data().GetTotalKeyGranted();
    const auto [some, many] = playerClassifyData.keyThresholds;
    // The higher threshold is tested first: with 10 and 30, 30 keys give 2, 12 give 1 and 9 give
    // 0.
    return keys >= many ? 2 : keys >= some ? 1 : 0;
}

}  // namespace core
