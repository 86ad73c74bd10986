#pragma once

#include <cstdint>
#include <string>

#include "core/data/game_data.h"

namespace core {

/// The cloud copy of a save, kept at "/" + `ClientID`.
struct DatabaseClient {
    /// The id of a record that was never downloaded.
    static constexpr const char* NO_CLIENT = "null";

    enum class Better { Local = -1, Neither = 0, Cloud = 1 };

    std::string ClientID = NO_CLIENT;
    std::int64_t DateTime = 0;  ///< the save's `SaveTime`
    core::GameData GameData;

    /// Whether the download held a save at all.
    bool HasSave() const { return hasSave; }
    /// Whether that save came with all the lists that progress is kept in.
    bool IsWhole() const { return gaps.empty(); }
    /// The save that is at least as far in everything; the local one on a tie, and neither when a list is missing.
    Better CompareData(const core::GameData& other) const;
    /// Whether this copy, whole, is at least as far as `other` in everything that `CompareData` counts.
    bool Covers(const core::GameData& other) const;

    static std::int64_t GetTotalItem(const core::GameData& save);
    static std::int64_t GetTotalStars(const core::GameData& save);
    static std::int64_t GetTotalIngredientLevels(const core::GameData& save);
    static std::int64_t GetTotalMachineLevels(const core::GameData& save);

    /// The record's JSON for a save, without copying the save.
    static std::string ToJson(std::string clientId, core::GameData& save);
    void Describe(engine::json::Fields& field);

private:
    bool hasSave = false;
    std::vector<const char*> gaps;  ///< a complaint for each list that the download lacked
};

}  // namespace core
