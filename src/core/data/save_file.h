#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/game_data.h"
#include "engine/json_table.h"

namespace core {

/// What reading a save file came to.
struct SaveFileRead {
    /// None when the file is missing, or damaged with no sound second copy; a damaged one has been set aside.
    std::optional<GameData> record;
    /// The file is there but could be neither read nor moved aside, so nothing may be written over it.
    bool isBlocked = false;
    /// The file was not whole: the record holds it with what it lacked at its default and its counts brought into
    /// reach, and is to be written again.
    bool isMended = false;
    /// A whole part of the game was missing from it, and is read as at a fresh start.
    bool isPartLost = false;
};

/// Reads the save, with `table` (`SaveTable`) saying what play writes in it.
SaveFileRead ReadSaveFile(const std::string& name, const engine::json::Table& table);
/// Whether the bytes are a save that the game could have written: what the load reads from it is what it says, at every
/// depth (only `achivementDatas`, `profileDatas`, `customerCollection` and `restaurantRewardRecords`, which a record
/// that never set them may leave out, may lack keys), it holds no key twice, and each of its values is one that its
/// row of `table` (`SaveTable`) lets play write. So may one be that was copied in from another computer. A save that
/// is not whole may still be read, with what it lacks filled in and its values brought into reach. `why` gets the first
/// flaw.
bool IsWholeSave(const std::string& bytes, const engine::json::Table& table, std::string* why = nullptr);
/// The place of the first value that play never leaves where the record has it, by its row of `table`: a balance
/// below 0, a star or an upgrade level beyond the top, an id of no catalogue; none when there is no such value.
std::optional<std::string> FirstUnreachable(const GameData& record, const engine::json::Table& table);
/// Brings each value of the record to the nearest that play writes, by the same rows: a number into its range, and an
/// entry of a list that holds an id of no catalogue, or repeats an earlier one, out. `changes` gets a line for each, as
/// "rank 100 brought to 5".
void BringIntoReach(GameData& record, const engine::json::Table& table, std::vector<std::string>& changes);
/// Whether the bytes can be read as a save at all, with what they lack at its default: such a save is never started
/// afresh.
bool ReadsAsSave(const std::string& bytes);
/// Whether a copy is plainly another save than the named one, made at another time, and not that one with a few bytes
/// changed.
bool IsAnotherSave(const std::string& copy, const std::string& named);

/// Replaces the file atomically, off the frame; `done` hears later whether that worked.
void WriteSaveFile(const std::string& name, const GameData& record, std::function<void(bool)> done = {});

}  // namespace core
