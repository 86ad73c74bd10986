/*
 * Decides which of two saves is further along, and reads and writes the cloud record. Each save is
 * reduced to seven totals, and one save covers another only if none of its totals is smaller.
 * While reading, `Describe` also notes which lists the JSON lacked, and the comparisons refuse to
 * judge a record with such gaps.
 */
#include "core/account/database_client.h"

#include <algorithm>

#include "engine/json.h"
#include "engine/log.h"

namespace core {
namespace {

using Totals = std::array<std::int64_t, 7>;

// Adds up one member over a list. The `int` values are summed in 64 bits, so that a long list does
// not overflow; an empty list gives 0.
template <class State>
std::int64_t Sum(const std::vector<State>& states, int State::*amount) {
    std::int64_t sum = 0;
    for (const State& state : states) sum += state.*amount;
    return sum;
}

// The order is free, but `CoversTotals` compares position by position, so both saves must be
// reduced here.
Totals TotalsOf(const GameData& save) {
    return {save.xp,
            save.gold,
            save.ruby,
            DatabaseClient::GetTotalItem(save),
            DatabaseClient::GetTotalStars(save),
            DatabaseClient::GetTotalIngredientLevels(save),
            DatabaseClient::GetTotalMachineLevels(save)};
}

// Every total has to be at least as large. Gold 100 and ruby 5 against gold 90 and ruby 9 covers
// in neither direction, while equal totals cover in both.
bool CoversTotals(const Totals& ahead, const Totals& behind) {
    return std::ranges::equal(ahead, behind, std::greater_equal{});
}

/// Reads a save only to see which of the compared lists are absent or have holes.
struct GapFinder {
    // Reads nothing from an entry, since only its being there matters.
    struct Entry {
        void Describe(engine::json::Fields&) {}
    };

    std::vector<const char*>& gaps;
    bool isPresent = false;

    void Describe(engine::json::Fields& field) {
        // Reached only when the record has a save to describe, which is how `DatabaseClient`
        // learns that there was one.
        isPresent = true;
        Check(field, "itemStates", "Total Item=null");
        Check(field, "levelStates", "Total star=null");
        Check(field, "ingredientStates", "Total ingredient level =null");
        Check(field, "machineStates", "Total machine level =null");
    }

    void Check(engine::json::Fields& field, const char* key, const char* complaint) {
        // The outer optional stays empty for a list that is absent, the inner ones for entries
        // that are null. Either adds the complaint; an empty list is fine.
        std::optional<std::vector<std::optional<Entry>>> list;
        field(key, list);
        if (!list || !std::ranges::all_of(*list, &std::optional<Entry>::has_value)) gaps.push_back(complaint);
    }
};

/// The record's fields over a save that lives elsewhere.
struct Envelope {
    std::string& clientId;
    std::int64_t& dateTime;
    GameData& save;

    void Describe(engine::json::Fields& field) { field("ClientID", clientId)("DateTime", dateTime)("GameData", save); }
};

}  // namespace

DatabaseClient::Better DatabaseClient::CompareData(const core::GameData& other) const {
    for (const char* complaint : gaps) engine::log::Error("{}", complaint);
    // A missing list would add up to 0 and make the cloud look behind, so no winner is named.
    if (!gaps.empty()) return Better::Neither;
    const Totals cloud = TotalsOf(GameData), local = TotalsOf(other);
    // Local is tested first, which is what gives it the tie.
    if (CoversTotals(local, cloud)) return Better::Local;
    return CoversTotals(cloud, local) ? Better::Cloud : Better::Neither;
}

bool DatabaseClient::Covers(const core::GameData& other) const {
    return IsWhole() && CoversTotals(TotalsOf(GameData), TotalsOf(other));
}

std::int64_t DatabaseClient::GetTotalItem(const core::GameData& save) {
    return Sum(save.itemStates, &ItemState::quantity);
}

std::int64_t DatabaseClient::GetTotalStars(const core::GameData& save) {
    return Sum(save.levelStates, &LevelState::level);
}

std::int64_t DatabaseClient::GetTotalIngredientLevels(const core::GameData& save) {
    return Sum(save.ingredientStates, &IngredientState::level);
}

std::int64_t DatabaseClient::GetTotalMachineLevels(const core::GameData& save) {
    return Sum(save.machineStates, &MachineState::level);
}

std::string DatabaseClient::ToJson(std::string clientId, core::GameData& save) {
    // The record's `DateTime` is the save's own `SaveTime`, so the two can later be compared
    // directly.
    return engine::json::Write(Envelope{clientId, save.SaveTime, save});
}

void DatabaseClient::Describe(engine::json::Fields& field) {
    Envelope{ClientID, DateTime, GameData}.Describe(field);
    // Writing is finished here. Reading goes over "GameData" a second time with the `GapFinder`,
    // because the filled save no longer shows whether a list was absent or just empty.
    if (!field.IsReading()) return;
    gaps.clear();
    GapFinder finder{gaps};
    field("GameData", finder);
    hasSave = finder.isPresent;
}

}  // namespace core
