#pragma once

#include <string>
#include <vector>

#include "core/service.h"
#include "engine/json.h"
#include "level/collaborators.h"

namespace events {

/// One row of the ranking.
struct DataSuperChefNameUserFake {
    static constexpr const char* PLAYER = "You";

    int rank = 0;  ///< from 0
    int point = 0;
    int ava = 0;
    std::string nameUserFake;

    bool IsPlayer() const { return nameUserFake == PLAYER; }
    void Describe(engine::json::Fields& field);
};

struct SuperChefDataNameUserFakes {
    std::vector<DataSuperChefNameUserFake> superChefNameData;

    void Describe(engine::json::Fields& field);
    /// It holds the player exactly once, and no points out of range.
    bool IsValid() const;
};

struct DataSuperChefNameUserFakePos {
    struct Point {
        float x = 0, y = 0, z = 0;

        void Describe(engine::json::Fields& field);
    } pos;

    void Describe(engine::json::Fields& field);
};

/// Where the panel puts the row of each rank.
struct SuperChefDataNameUserFakesPos {
    std::vector<DataSuperChefNameUserFakePos> superChefNameData3;

    void Describe(engine::json::Fields& field);
    bool IsValid() const { return !superChefNameData3.empty(); }
};

/// The SuperChef ranking: the player among made-up rivals whose scores grow once a day. It is kept sorted, and saved
/// after every change.
class DataSuperChefListName : public core::Service<DataSuperChefListName, core::LaterCopy::DestroysItself>,
                              public level::Ranking {
public:
    static constexpr const char* LIST_FILE = "SuperCheftData.json";
    static constexpr const char* POSITIONS_FILE = "SuperCheftDataPos.json";
    static constexpr float ROW_PITCH = 120;

    /// The player's rank has changed, and the panel has yet to show the climb.
    bool isUpdateRank = false;

    const std::vector<DataSuperChefNameUserFake>& Rows() const { return superChefNameData2.superChefNameData; }
    /// The y of a rank's row. Ranks beyond the list of positions continue below it.
    float RowY(int rank) const;
    /// From 0: now, and before the latest update.
    static int Rank();
    static int PreviousRank();

    void LoadGameDataSuperChef();
    void SaveGameDataSuperChef() const;
    static void DeleteData();
    /// Begins a new run with the built-in rivals and no points.
    void Reset();
    /// Gives the player's row the points earned.
    void UpdateRank() override;
    /// Lets the rivals score if the day has changed since the last call.
    void CheckUpdateRank();

private:
    void OnRegister() override { LoadGameDataSuperChef(); }

    DataSuperChefNameUserFake& Player();
    void GrowRivals();
    void Sort();
    void Renumber();

    SuperChefDataNameUserFakes superChefNameData2;
    SuperChefDataNameUserFakesPos dataSuperChefNameUserFake1Pos;
};

}  // namespace events
