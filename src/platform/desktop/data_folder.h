#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/desktop/file_descriptor.h"

namespace platform {

/// Where this user keeps the data of `program`: below $XDG_DATA_HOME, or else ~/.local/share. Throws
/// `std::runtime_error` when there is neither.
std::filesystem::path StandardDataFolder(const std::string& program);

/// Another copy of the game plays on the data folder.
struct FolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps a second copy of the game out of a data folder, where each would overwrite the other's save. It locks the
/// folder itself, which nobody can remove from under it, and the file "lock" in it as earlier versions did. The system
/// lets go of both when the process ends, however that happens.
class DataFolderLock {
public:
    /// Throws `FolderInUse` when the folder is in use, and `std::runtime_error` when it cannot be opened, each with
    /// one line for the player.
    explicit DataFolderLock(const std::filesystem::path& folder);

    /// What was wrong with the file "lock", for the log; empty when nothing was.
    const std::string& Note() const { return note; }

private:
    FileDescriptor folder;
    FileDescriptor file{-1};
    std::string note;
};

}  // namespace platform
