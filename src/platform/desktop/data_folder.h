#pragma once

#include <filesystem>

#include "platform/desktop/file_descriptor.h"

namespace platform {

/// Where this user keeps the data of `program`: below $XDG_DATA_HOME, or else ~/.local/share. Throws
/// `std::runtime_error` when there is neither.
std::filesystem::path StandardDataFolder(const std::string& program);

/// Keeps a second copy of the game out of a data folder, where each would overwrite the other's save. The system lets
/// go of it when the process ends, however that happens.
class DataFolderLock {
public:
    /// Throws `std::runtime_error`, with one line for the player, when the folder is in use or cannot be written.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor file;
};

}  // namespace platform
