#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/data/game_data.h"

namespace core {

/// What reading a save file came to.
struct SaveFileRead {
    /// None when the file is missing, or damaged with no sound second copy; a damaged one has been set aside.
    std::optional<GameData> record;
    /// The file is there but could be neither read nor moved aside, so nothing may be written over it.
    bool isBlocked = false;
};

SaveFileRead ReadSaveFile(const std::string& name);
/// Whether the bytes are a save that reads whole, with every key at every depth and no balance below 0, as one copied
/// in from another computer may be. A save that is not whole may still be read, with what it lacks filled in.
bool IsWholeSave(const std::string& bytes);

/// Replaces the file atomically, off the frame; `done` hears later whether that worked.
void WriteSaveFile(const std::string& name, const GameData& record, std::function<void(bool)> done = {});

}  // namespace core
