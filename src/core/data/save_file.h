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
/// Whether the bytes are a save that reads whole, with every key, as one copied in from another computer may be.
bool IsWholeSave(const std::string& name, const std::string& bytes);

/// Replaces the file atomically, off the frame; `done` hears later whether that worked.
void WriteSaveFile(const std::string& name, const GameData& record, std::function<void(bool)> done = {});

}  // namespace core
