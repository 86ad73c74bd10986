#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/game_data.h"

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

SaveFileRead ReadSaveFile(const std::string& name);
/// Whether the bytes are a save that the game could have written: what the load reads from it is what it says, at every
/// depth (only `achivementDatas` and `profileDatas`, which a record that never set them may leave out, may lack keys),
/// and play can reach each of its counts. So may one be that was copied in from another computer. A save that is not
/// whole may still be read, with what it lacks filled in and its counts brought into reach. `why` gets the first flaw.
bool IsWholeSave(const std::string& bytes, std::string* why = nullptr);
/// The place of the first count that play never takes where the record has it: a balance, xp or a holding below 0,
/// stars or an upgrade level beyond the top; none when there is no such count.
std::optional<std::string> FirstUnreachable(const GameData& record);

/// Brings each count of `FirstUnreachable` to the nearest value that play takes; `changes` gets a line for each, as
/// "rank 100 brought to 5".
void BringIntoReach(GameData& record, std::vector<std::string>& changes);
/// Whether the bytes can be read as a save at all, with what they lack at its default: such a save is never started
/// afresh.
bool ReadsAsSave(const std::string& bytes);
/// Whether a copy is plainly another save than the named one, made at another time, and not that one with a few bytes
/// changed.
bool IsAnotherSave(const std::string& copy, const std::string& named);

/// Replaces the file atomically, off the frame; `done` hears later whether that worked.
void WriteSaveFile(const std::string& name, const GameData& record, std::function<void(bool)> done = {});

}  // namespace core
