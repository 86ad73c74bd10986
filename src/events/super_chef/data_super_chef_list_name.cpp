#include "events/super_chef/data_super_chef_list_name.h"

#include <algorithm>

#include "core/config/config_text.h"
#include "core/data/saturating.h"
#include "core/pref_keys.h"
#include "engine/log.h"
#include "engine/random.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace events {

using core::pref::POINT_USER;
using platform::GetFiles;
using platform::Prefs;
using Row = DataSuperChefNameUserFake;

namespace {

constexpr const char* BUILT_IN_LIST = "SuperCheftData";
constexpr const char* BUILT_IN_POSITIONS = "SuperCheftDataPos";
constexpr const char* RANK_USER = "RankUser";
constexpr const char* RANK_USER_CACHE = "RankUser_Cache";
constexpr const char* DAY_CACHE = "Day_Cache_SuperChef";

/// What the rivals up to a place in the list score in a day; `below` is excluded.
struct Growth {
    int lastIndex, from, below;
};
constexpr Growth GROWTH[]{{4, 300, 600}, {99, 75, 250}};
/// Far more than any event gives.
constexpr int MOST_POINTS = 10'000'000;

/// None when the file is missing or damaged; the latter is logged.
template <class Record>
std::optional<Record> ReadFile(const char* name) {
    if (!GetFiles().Exists(name)) return std::nullopt;
    std::string error = "values out of range";
    auto record = engine::json::Parse<Record>(GetFiles().Read(name).value_or(""), &error);
    if (record && record->IsValid()) return record;
    engine::log::Error("Cannot read \"{}\": {}", name, error);
    return std::nullopt;
}

SuperChefDataNameUserFakes BuiltInList() {
    using List = SuperChefDataNameUserFakes;
    return core::ConfigText(BUILT_IN_LIST).Parse<List>([] { return List{{{.nameUserFake = Row::PLAYER}}}; });
}

}  // namespace

void DataSuperChefNameUserFake::Describe(engine::json::Fields& field) {
    field("rank", rank)("point", point)("ava", ava)("nameUserFake", nameUserFake);
}

void SuperChefDataNameUserFakes::Describe(engine::json::Fields& field) {
    field("superChefNameData", superChefNameData);
}

bool SuperChefDataNameUserFakes::IsValid() const {
    // A rival out of reach would keep the player from the top places for the whole event. The player's own points
    // are read from the preferences instead, so whatever the list holds for them does not count.
    const auto isInRange = [](const Row& row) {
        return row.IsPlayer() || (row.point >= 0 && row.point <= MOST_POINTS);
    };
    return std::ranges::count_if(superChefNameData, &Row::IsPlayer) == 1 &&
           std::ranges::all_of(superChefNameData, isInRange);
}

void DataSuperChefNameUserFakePos::Point::Describe(engine::json::Fields& field) {
    field("x", x)("y", y)("z", z);
}

void DataSuperChefNameUserFakePos::Describe(engine::json::Fields& field) {
    field("pos", pos);
}

void SuperChefDataNameUserFakesPos::Describe(engine::json::Fields& field) {
    field("superChefNameData3", superChefNameData3);
}

int DataSuperChefListName::Rank() {
    return std::max(Prefs().GetInt(RANK_USER), 0);
}

int DataSuperChefListName::PreviousRank() {
    return std::max(Prefs().GetInt(RANK_USER_CACHE), 0);
}

float DataSuperChefListName::RowY(int rank) const {
    const auto& places = dataSuperChefNameUserFake1Pos.superChefNameData3;
    const int known = std::min(rank, int(places.size()) - 1);
    return (known < 0 ? 0 : places[known].pos.y) - ROW_PITCH * float(rank - known);
}

void DataSuperChefListName::LoadGameDataSuperChef() {
    auto list = ReadFile<SuperChefDataNameUserFakes>(LIST_FILE);
    // The rivals are made up, so a damaged list is simply made anew.
    const bool isDamaged = !list && GetFiles().Exists(LIST_FILE);
    superChefNameData2 = list ? std::move(*list) : BuiltInList();
    // The player's points are kept with the save: the list, written on its own, may be older or newer.
    Player().point = Prefs().GetInt(POINT_USER);
    Sort();
    if (isDamaged) SaveGameDataSuperChef();

    auto positions = ReadFile<SuperChefDataNameUserFakesPos>(POSITIONS_FILE);
    dataSuperChefNameUserFake1Pos =
        positions ? std::move(*positions) : core::ConfigText(BUILT_IN_POSITIONS).Parse<SuperChefDataNameUserFakesPos>();
}

void DataSuperChefListName::SaveGameDataSuperChef() const {
    GetFiles().WriteBehind(LIST_FILE, engine::json::Write(superChefNameData2));
}

void DataSuperChefListName::DeleteData() {
    for (const char* name : {LIST_FILE, POSITIONS_FILE}) {
        if (GetFiles().Exists(name)) GetFiles().Remove(name);
    }
}

void DataSuperChefListName::Reset() {
    DeleteData();
    Prefs().SetInt(POINT_USER, 0);
    superChefNameData2 = BuiltInList();
    isUpdateRank = false;
}

void DataSuperChefListName::UpdateRank() {
    Prefs().SetInt(RANK_USER_CACHE, Rank());
    Player().point = Prefs().GetInt(POINT_USER);
    Renumber();
    isUpdateRank = Rank() != PreviousRank();
    SaveGameDataSuperChef();
}

void DataSuperChefListName::CheckUpdateRank() {
    const int today = platform::LocalNow().Day();
    const bool isNewDay = Prefs().GetInt(DAY_CACHE, today) != today;
    Prefs().SetInt(DAY_CACHE, today);
    if (isNewDay) GrowRivals();
    Renumber();
    if (isNewDay) SaveGameDataSuperChef();
    // The panel still needs the rank that a climb starts from.
    if (!isUpdateRank) Prefs().SetInt(RANK_USER_CACHE, Rank());
}

Row& DataSuperChefListName::Player() {
    return *std::ranges::find_if(superChefNameData2.superChefNameData, &Row::IsPlayer);
}

void DataSuperChefListName::GrowRivals() {
    int index = 0;
    for (Row& row : superChefNameData2.superChefNameData) {
        const auto band = std::ranges::lower_bound(GROWTH, index++, {}, &Growth::lastIndex);
        if (band == std::end(GROWTH)) break;
        if (!row.IsPlayer()) row.point = core::SaturatedSum(row.point, engine::Random().Range(band->from, band->below));
    }
}

void DataSuperChefListName::Sort() {
    std::ranges::stable_sort(superChefNameData2.superChefNameData, std::greater{}, &Row::point);
}

void DataSuperChefListName::Renumber() {
    Sort();
    int rank = 0;
    for (Row& row : superChefNameData2.superChefNameData) row.rank = rank++;
    Prefs().SetInt(RANK_USER, Player().rank);
    Prefs().SetInt(POINT_USER, Player().point);
}

}  // namespace events
