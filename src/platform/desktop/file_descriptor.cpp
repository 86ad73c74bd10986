#include "platform/desktop/file_descriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <fmt/core.h>

#include <cerrno>
#include <system_error>

namespace platform {
namespace {

/// Why a path that is there is not a file to write to; "" for a regular file.
std::string KindOfOther(mode_t mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISFIFO(mode)) return "it is a pipe";
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISLNK(mode)) return "it is a link";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    return "it is not a regular file";
}

}  // namespace

std::string ForeignFolderOf(const std::filesystem::path& root, const std::filesystem::path& path) {
    std::filesystem::path folder = root;
    const std::filesystem::path inside = path.lexically_relative(root).parent_path();
    for (const std::filesystem::path& part : inside) {
        if (part.empty() || part == ".") continue;
        folder /= part;
        struct stat status {};
        if (lstat(folder.c_str(), &status) != 0) return "";  // it is made as a folder when needed
        if (S_ISDIR(status.st_mode)) continue;
        const std::string kind = KindOfOther(status.st_mode);
        return fmt::format("\"{}\" {}", folder.lexically_relative(root).string(),
                           kind.empty() ? "is a file" : kind.substr(3));
    }
    return "";
}

FileDescriptor OpenToAppend(const std::filesystem::path& path, std::string& refusal) {
    // Looking first gives the reason; the checks after opening close the gap in which the path could change.
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && !(refusal = KindOfOther(status.st_mode)).empty()) {
        return FileDescriptor(-1);
    }
    constexpr int FLAGS = O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;
    FileDescriptor file(open(path.c_str(), FLAGS, S_IRUSR | S_IWUSR));
    if (!file) {
        refusal = errno == ELOOP ? "it is a link" : std::generic_category().message(errno);
    } else if (fstat(*file, &status) != 0 || !(refusal = KindOfOther(status.st_mode)).empty()) {
        if (refusal.empty()) refusal = std::generic_category().message(errno);
        return FileDescriptor(-1);
    }
    return file;
}

}  // namespace platform
