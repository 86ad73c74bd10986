#include "platform/desktop/data_folder.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cstring>

namespace platform {
namespace {

/// Empty unless the variable holds an absolute path.
std::filesystem::path PathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

int OpenFolder(const std::filesystem::path& folder) {
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened >= 0) return opened;
    const char* reason = std::strerror(errno);
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
}

/// Whether another process holds the lock.
bool IsHeldElsewhere(int file) {
    // A file system that has no locks at all is no reason not to play.
    return flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

}  // namespace

std::filesystem::path StandardDataFolder(const std::string& program) {
    if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / program;
    if (const auto home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / program;
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

DataFolderLock::DataFolderLock(const std::filesystem::path& path) : folder(OpenFolder(path)) {
    const auto inUse = [&] {
        return FolderInUse(fmt::format("the game is already running on the data folder {}", path.string()));
    };
    if (IsHeldElsewhere(*folder)) throw inUse();
    // A link there would have the game make or lock a file anywhere.
    file = FileDescriptor(
        open((path / "lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, S_IRUSR | S_IWUSR));
    struct stat status {};
    if (!file) {
        note = fmt::format("\"lock\" cannot be used, and only the data folder is locked: {}",
                           errno == ELOOP ? "it is a link" : std::strerror(errno));
    } else if (fstat(*file, &status) != 0 || !S_ISREG(status.st_mode)) {
        note = "\"lock\" is not a file, and only the data folder is locked";
        file = FileDescriptor(-1);
    } else if (IsHeldElsewhere(*file)) {
        throw inUse();
    }
}

}  // namespace platform
