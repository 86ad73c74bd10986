/*
 * Fills the live event stores from remote configuration and answers whether an event is running.
 * LoadLiveEventConfiguration has each controller fetch its own text from FirebaseServiceController
 * and pass it to Load, which replaces the record, to LoadRows, which replaces the rows, or to
 * LoadWithBoxes, which does both. The availability checks then combine that record with preference
 * flags and, for three of the events, with Event2DayDataManager. Until the loaders have run, the
 * stores hold default records and empty row lists.
 */
#include "core/live/event_stores.h"

#include <algorithm>

#include "core/config/firebase_service_controller.h"
#include "core/live/event_2day_data_manager.h"
#include "core/pref_keys.h"
#include "core/tool_helper.h"
#include "platform/preferences.h"

namespace core {
namespace {

constexpr int DEFAULT_EVENT_SECONDS = 20 * engine::DateTime::SECONDS_PER_DAY;

const FirebaseServiceController& Remote() {
    return FirebaseServiceController::Instance();
}

// Only the exact value 1 counts. HAS_SHOW_ORANGE_HARVEST may range from 0 to 4 in the preference
// table, so a stored 2 reads as not set here.
bool IsSet(const char* flag) {
    return platform::Prefs().GetInt(flag) == 1;
}

bool IsDone(TypeEvent2Day type) {
    return Event2DayDataManager::Instance().HasDoneEventByID(type);
}

/// A text that holds one list of rows.
template <class Row>
struct RowList {
    const char* key;
    int minRows;
    std::vector<Row> rows;

    // The field name is a runtime value, so one template serves lists stored under different keys.
    void Describe(engine::json::Fields& field) { field(key, rows); }

    bool IsValid() const {
        // Row types that have no IsValid skip this check at compile time; for the others a single
        // bad row makes the whole list invalid.
        if constexpr (requires { &Row::IsValid; }) {
            if (!std::ranges::all_of(rows, &Row::IsValid)) return false;
        }
        // The minimum is not an exact size: a pass with 30 levels is refused at 29 rows and
        // accepted at 31. A minimum of 0 lets an empty list through.
        return std::ssize(rows) >= minRows;
    }
};

}  // namespace

engine::DateTime LiveEventStore::StartTime() const {
    return ToolHelper::ToDateTime(record.dayStart);
}

engine::DateTime LiveEventStore::EndTime() const {
    return ToolHelper::ToDateTime(record.dayEnd);
}

bool LiveEventStore::IsInWindow() const {
    return ToolHelper::IsNowBetween(record.dayStart, record.dayEnd);
}

LevelId LiveEventStore::GetLevelOpenEvent() const {
    // The fallback is virtual: level {2, 5} for most stores, {2, 4} for the reward box events.
    return LevelId::Parse(record.level).value_or(DefaultOpenLevel());
}

int LiveEventStore::GetTimeForLimitEvent() const {
    return record.time == 0 ? DEFAULT_EVENT_SECONDS : record.time;
}

void LiveEventStore::Load(const ConfigText& text) {
    record = text.Parse<LiveEventData>();
}

// This template is defined in the source file, so the loaders below can instantiate it, while a
// RowStore of a new row type loaded from another source file would not link.
template <class Row>
void RowStore<Row>::LoadRows(const ConfigText& text, const char* listKey, int minRows) {
    // The lambda supplies the object to parse into, because a RowList made without arguments would
    // have neither its key nor its minimum.
    rows = text.Parse<RowList<Row>>([&] { return RowList<Row>{listKey, minRows}; }).rows;
}

// The same text is parsed twice, first for the settings and then for the boxes. GetBoxCount
// reports at least MIN_BOXES even while the list is empty, so GetRow can still return null below
// that count.
void RewardBoxEventStore::LoadWithBoxes(const ConfigText& text, const char* listKey) {
    Load(text);
    LoadRows(text, listKey, MIN_BOXES);
}

void EventPassDataController::LoadDefaultEventPassData() {
    Load(Remote().GetEventPassData());
}

void ItemEventPassDataController::LoadDefaultItemEventPassData() {
    LoadRows(Remote().GetItemEventPassData(), "ItemEventPass", LEVELS);
}

void ChristmasNightDataController::LoadDefaultChristmasNightData() {
    Load(Remote().GetChristmasNightData());
}

void ItemChristmasNightDataController::LoadDefaultItemChristmasNightData() {
    LoadRows(Remote().GetItemChristmasNightData(), "ItemChristmasNight", LEVELS);
}

void EasterEPDataController::LoadDefaultEasterEPData() {
    Load(Remote().GetEasterEPData());
}

void ItemEasterEPDataController::LoadDefaultItemEasterEPData() {
    LoadRows(Remote().GetItemEasterEPData(), "itemDefaults", LEVELS);
}

void OrangeHarvestDataController::LoadDefaultItemOrangeData() {
    LoadWithBoxes(Remote().GetItemOrangeHarvest(), "ItemOrangeHarvest");
}

void CollectPuzzleDataController::LoadDefaultItemCollectPuzzleData() {
    LoadWithBoxes(Remote().GetItemCollectPuzzle(), "ItemCollectPuzzle");
}

void CollectHeartDataController::LoadDefaultCollectHeartData() {
    Load(Remote().GetCollectHeartData());
}

void ItemCollectHeartDataController::LoadDefaultItemCollectHeartData() {
    LoadRows(Remote().GetItemCollectHeartData(), "ItemCollectHeart", ROWS);
}

void SuperChefDataController::LoadDefaultSuperChefData() {
    Load(Remote().GetSuperChefData());
}

void ItemSuperChefDataController::LoadDefaultItemSuperChefData() {
    LoadRows(Remote().GetItemSuperChefData(), "itemSuperChefDefaults", TIERS);
}

void ListNameController::LoadDefaultListNameController() {
    // A minimum of 0 means that no list is too short here, unlike the tracks above.
    LoadRows(Remote().GetItemNameData(), "items", 0);
}

bool OrangeHarvestDataController::CheckEventAvaible() const {
    // CheckACtiveEvent brings in the window test, since this class keeps the base GetActiveEvent,
    // which looks at the switch alone.
    return IsSet(pref::HAS_SHOW_ORANGE_HARVEST) && CheckACtiveEvent() && !IsDone(TypeEvent2Day::OrangeHarvest);
}

bool CollectPuzzleDataController::CheckEventAvaible() const {
    return IsSet(pref::HAS_SHOW_COLLECT_PUZZLE) && GetActiveEvent() && !IsDone(TypeEvent2Day::CollectPuzzle);
}

bool CollectHeartDataController::CheckEventAvaible() const {
    return IsSet(pref::HAS_SHOW_COLLECT_HEART) && GetActiveEvent() && !IsDone(TypeEvent2Day::CollectHeart);
}

bool SuperChefDataController::GetActiveEvent() const {
    // Completion comes from a preference here, not from Event2DayDataManager as with the other
    // rotating events.
    return Record().active && IsInWindow() && !IsSet(pref::SPC_DONE_EVENT);
}

bool SuperChefDataController::CheckEventAvaible() const {
    // GetActiveEvent already excludes a finished event, so no separate done test follows.
    return IsSet(pref::HAS_SHOW_SUPER_CHEF) && GetActiveEvent();
}

void LoadLiveEventConfiguration() {
    OrangeHarvestDataController::Instance().LoadDefaultItemOrangeData();
    EventPassDataController::Instance().LoadDefaultEventPassData();
    ItemEventPassDataController::Instance().LoadDefaultItemEventPassData();
    ChristmasNightDataController::Instance().LoadDefaultChristmasNightData();
    ItemChristmasNightDataController::Instance().LoadDefaultItemChristmasNightData();
    EasterEPDataController::Instance().LoadDefaultEasterEPData();
    ItemEasterEPDataController::Instance().LoadDefaultItemEasterEPData();
    CollectPuzzleDataController::Instance().LoadDefaultItemCollectPuzzleData();
    CollectHeartDataController::Instance().LoadDefaultCollectHeartData();
    ItemCollectHeartDataController::Instance().LoadDefaultItemCollectHeartData();
    SuperChefDataController::Instance().LoadDefaultSuperChefData();
    ItemSuperChefDataController::Instance().LoadDefaultItemSuperChefData();
    ListNameController::Instance().LoadDefaultListNameController();
}

}  // namespace core
