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

int OpenLockFile(const std::filesystem::path& folder) {
    const int file = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file >= 0) return file;
    const char* reason = std::strerror(errno);
    throw std::runtime_error(fmt::format("cannot use the data folder {}: {}", folder.string(), reason));
}

}  // namespace

std::filesystem::path StandardDataFolder(const std::string& program) {
    if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); !data.empty()) return data / program;
    if (const auto home = PathFromEnvironment("HOME"); !home.empty()) return home / ".local/share" / program;
    throw std::runtime_error("there is no home folder to save in; name a folder with --data-dir");
}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : file(OpenLockFile(folder)) {
    // A file system that has no locks at all is no reason not to play.
    if (flock(*file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("the game is already running on the data folder {}", folder.string()));
    }
}

}  // namespace platform
