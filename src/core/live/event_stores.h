#pragma once

#include "core/config/level_id.h"
#include "core/live/event_records.h"
#include "core/service.h"
#include "engine/date_time.h"

/// The services that hold the configuration of the live events and passes for the whole run. They keep no progress.
namespace core {

class ConfigText;

/// The switch, window and opening level of one event or pass.
class LiveEventStore : public engine::Component {
public:
    const LiveEventData& Record() const { return record; }
    const std::string& GetNameEvent() const { return record.nameEvent; }
    const std::string& GetDayStartEvent() const { return record.dayStart; }
    const std::string& GetDayEndEvent() const { return record.dayEnd; }
    /// The window as local midnights, the end excluded.
    engine::DateTime StartTime() const;
    engine::DateTime EndTime() const;
    bool IsInWindow() const;
    /// The switch alone, unless an event says otherwise.
    virtual bool GetActiveEvent() const { return record.active; }
    LevelId GetLevelOpenEvent() const;
    bool CheckLevelUnlock() const { return GetLevelOpenEvent().IsPassed(); }
    /// `time`, or twenty days when that is 0.
    int GetTimeForLimitEvent() const;

protected:
    void Load(const ConfigText& text);
    virtual LevelId DefaultOpenLevel() const { return {2, 5}; }

private:
    LiveEventData record;
};

/// The rows of a track, in order.
template <class Row>
class RowStore {
public:
    const std::vector<Row>& Rows() const { return rows; }
    /// Null outside the list.
    const Row* GetRow(int index) const { return index >= 0 && index < int(rows.size()) ? &rows[index] : nullptr; }

protected:
    /// The list under `listKey`. A text with fewer than `minRows` is refused, since the screens count on them.
    void LoadRows(const ConfigText& text, const char* listKey, int minRows);

private:
    std::vector<Row> rows;
};

template <class T, class Base = engine::Component>
using EventService = Service<T, LaterCopy::DestroysItself, Base>;

// ---- Passes

/// The thirty levels of a pass.
class PassTrackStore : public engine::Component, public RowStore<ItemEventPassDataDefault> {
public:
    static constexpr int LEVELS = 30;
};

class EventPassDataController : public EventService<EventPassDataController, LiveEventStore> {
public:
    void LoadDefaultEventPassData();
};

class ItemEventPassDataController : public EventService<ItemEventPassDataController, PassTrackStore> {
public:
    void LoadDefaultItemEventPassData();
    const ItemEventPassDataDefault* GetItemEventPassData(int itemID) const { return GetRow(itemID); }
};

class ChristmasNightDataController : public EventService<ChristmasNightDataController, LiveEventStore> {
public:
    void LoadDefaultChristmasNightData();
};

class ItemChristmasNightDataController : public EventService<ItemChristmasNightDataController, PassTrackStore> {
public:
    void LoadDefaultItemChristmasNightData();
    const ItemEventPassDataDefault* GetItemChristmasNightData(int itemID) const { return GetRow(itemID); }
};

class EasterEPDataController : public EventService<EasterEPDataController, LiveEventStore> {
public:
    void LoadDefaultEasterEPData();
};

class ItemEasterEPDataController : public EventService<ItemEasterEPDataController, PassTrackStore> {
public:
    void LoadDefaultItemEasterEPData();
    const ItemEventPassDataDefault* GetItemEasterEPData(int itemID) const { return GetRow(itemID); }
};

// ---- Rotating events. `CheckEventAvaible` means that the player has joined, and the event runs and is not done.

/// An event whose one text holds both its settings and its reward boxes.
class RewardBoxEventStore : public LiveEventStore, public RowStore<RewardBoxData> {
public:
    int GetTimeActive() const { return Record().timeActive; }
    int GetBoxCount() const { return std::max(int(Rows().size()), MIN_BOXES); }

protected:
    void LoadWithBoxes(const ConfigText& text, const char* listKey);

private:
    static constexpr int MIN_BOXES = 3;

    LevelId DefaultOpenLevel() const override { return {2, 4}; }
};

class OrangeHarvestDataController : public EventService<OrangeHarvestDataController, RewardBoxEventStore> {
public:
    void LoadDefaultItemOrangeData();
    const RewardBoxData* GetItemOrangeHarvestData(int itemID) const { return GetRow(itemID); }
    int GetItemOrangeHarvestLength() const { return GetBoxCount(); }
    bool CheckACtiveEvent() const { return Record().active && IsInWindow(); }
    bool CheckEventAvaible() const;
};

class CollectPuzzleDataController : public EventService<CollectPuzzleDataController, RewardBoxEventStore> {
public:
    void LoadDefaultItemCollectPuzzleData();
    const RewardBoxData* GetItemCollectPuzzleData(int itemID) const { return GetRow(itemID); }
    int GetItemCollectPuzzleLength() const { return GetBoxCount(); }
    bool GetActiveEvent() const override { return Record().active && IsInWindow(); }
    bool CheckEventAvaible() const;
};

class CollectHeartDataController : public EventService<CollectHeartDataController, LiveEventStore> {
public:
    void LoadDefaultCollectHeartData();
    int GetTimeActive() const { return Record().time; }
    bool GetActiveEvent() const override { return Record().active && IsInWindow(); }
    bool CheckEventAvaible() const;
};

class ItemCollectHeartDataController : public EventService<ItemCollectHeartDataController>,
                                       public RowStore<ItemCollectHeartDataDefault> {
public:
    static constexpr int ROWS = 20;

    void LoadDefaultItemCollectHeartData();
    const ItemCollectHeartDataDefault* GetItemCollectHeartData(int itemID) const { return GetRow(itemID); }
};

class SuperChefDataController : public EventService<SuperChefDataController, LiveEventStore> {
public:
    void LoadDefaultSuperChefData();
    /// Switched on, inside its window and not done.
    bool GetActiveEvent() const override;
    bool CheckEventAvaible() const;
};

class ItemSuperChefDataController : public EventService<ItemSuperChefDataController>,
                                    public RowStore<ItemSuperChefList> {
public:
    static constexpr int TIERS = 7;

    void LoadDefaultItemSuperChefData();
    const ItemSuperChefList* GetItemSuperChefData(int itemID) const { return GetRow(itemID); }
};

class ListNameController : public EventService<ListNameController>, public RowStore<ListNameControllerDefault> {
public:
    void LoadDefaultListNameController();
};

/// Holds the place of an event that has no data yet.
class PicnicEventDataController : public engine::Component {};

/// Runs the loader of every service above.
void LoadLiveEventConfiguration();

}  // namespace core
