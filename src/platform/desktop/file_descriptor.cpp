#include "platform/desktop/file_descriptor.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>

#include <fmt/core.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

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

/// Whether `name` in the folder is a link; errno is kept.
bool IsLink(int folder, const char* name) {
    const int error = errno;
    struct stat status {};
    const bool isLink = fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
    errno = error;
    return isLink;
}

/// `OpenBeneath` where openat2 cannot be had: each folder on the way is opened from the one before it with O_NOFOLLOW,
/// and so is the last part, which gives the same answers.
FileDescriptor OpenStepByStep(int folder, std::string_view name, int flags, mode_t mode) {
    std::vector<std::string> parts;
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        if (const std::string_view part = name.substr(start, slash - start); !part.empty() && part != ".") {
            parts.emplace_back(part);
        }
        start = slash + 1;
    }
    const bool leaves = name.starts_with('/') || std::ranges::count(parts, "..") > 0;
    if (name.empty() || leaves) {
        errno = name.empty() ? ENOENT : EXDEV;
        return FileDescriptor(-1);
    }
    if (parts.empty()) parts.emplace_back(".");
    FileDescriptor held(-1);
    int at = folder;
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        FileDescriptor next(openat(at, parts[i].c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!next) {
            if (errno == ENOTDIR && IsLink(at, parts[i].c_str())) errno = ELOOP;
            return next;
        }
        held = std::move(next);
        at = *held;
    }
    const char* last = parts.back().c_str();
    FileDescriptor opened(openat(at, last, flags | O_NOFOLLOW | O_CLOEXEC, mode));
    // Without following, a link opens as itself for O_PATH, and is not a folder for O_DIRECTORY.
    if (!opened && errno == ENOTDIR && (flags & O_DIRECTORY) && IsLink(at, last)) errno = ELOOP;
    struct stat status {};
    if (opened && (flags & O_PATH) && !(flags & O_NOFOLLOW) && fstat(*opened, &status) == 0 &&
        S_ISLNK(status.st_mode)) {
        errno = ELOOP;
        return FileDescriptor(-1);
    }
    return opened;
}

/// Checks what was opened to add to: a regular file, and nothing else.
FileDescriptor AppendableOnly(FileDescriptor file, std::string& refusal) {
    struct stat status {};
    if (!file) {
        refusal = errno == ELOOP ? "it is a link" : std::generic_category().message(errno);
    } else if (fstat(*file, &status) != 0 || !(refusal = KindOfOther(status.st_mode)).empty()) {
        if (refusal.empty()) refusal = std::generic_category().message(errno);
        return FileDescriptor(-1);
    }
    return file;
}

/// The folder part of a name beneath a folder, "." when it has none, and its last part.
std::string_view HolderOf(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    return slash == name.npos ? "." : name.substr(0, slash);
}

std::string_view LeafOf(std::string_view name) {
    return name.substr(name.rfind('/') + 1);
}

constexpr int APPEND_FLAGS = O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC;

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

FileDescriptor OpenBeneath(int folder, std::string_view name, int flags, mode_t mode) {
    const std::string path(name);
    open_how how{};
    how.flags = std::uint64_t(flags | O_CLOEXEC);
    how.mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode : 0;  // and none for any other open
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS;
    const long opened = syscall(SYS_openat2, folder, path.c_str(), &how, sizeof how);
    if (opened >= 0) return FileDescriptor(int(opened));
    // An older kernel has no openat2, and some sandboxes' filters refuse a call that they do not know.
    if (errno != ENOSYS && errno != EPERM) return FileDescriptor(-1);
    return OpenStepByStep(folder, name, flags, mode);
}

Place PlaceBeneath(int folder, std::string_view name) {
    return {OpenBeneath(folder, HolderOf(name), O_PATH | O_DIRECTORY), std::string(LeafOf(name))};
}

bool RenameBeneath(int folder, std::string_view from, std::string_view to) {
    // The folders of the two names are reached each on its own, unless they are one.
    const bool isBeside = HolderOf(from) == HolderOf(to);
    const Place source = PlaceBeneath(folder, from);
    const Place target = isBeside ? Place{FileDescriptor(-1), std::string(LeafOf(to))} : PlaceBeneath(folder, to);
    if (!source.folder || (!isBeside && !target.folder)) return false;
    const int targetFolder = isBeside ? *source.folder : *target.folder;
    return renameat(*source.folder, source.leaf.c_str(), targetFolder, target.leaf.c_str()) == 0;
}

bool LinkBeneath(int folder, std::string_view from, std::string_view to) {
    const Place source = PlaceBeneath(folder, from), target = PlaceBeneath(folder, to);
    if (!source.folder || !target.folder) return false;
    return linkat(*source.folder, source.leaf.c_str(), *target.folder, target.leaf.c_str(), 0) == 0;
}

bool RemoveBeneath(int folder, std::string_view name, int flags) {
    const Place place = PlaceBeneath(folder, name);
    return place.folder && unlinkat(*place.folder, place.leaf.c_str(), flags) == 0;
}

bool MakeFoldersBeneath(int folder, std::string_view name) {
    FileDescriptor held(-1);
    int at = folder;
    for (std::size_t start = 0; start < name.size();) {
        const std::size_t slash = std::min(name.find('/', start), name.size());
        const std::string part(name.substr(start, slash - start));
        start = slash + 1;
        if (part.empty() || part == ".") continue;
        if (mkdirat(at, part.c_str(), S_IRWXU | S_IRWXG | S_IRWXO) != 0 && errno != EEXIST) return false;
        FileDescriptor next = OpenBeneath(at, part, O_PATH | O_DIRECTORY);
        if (!next) return false;
        held = std::move(next);
        at = *held;
    }
    return true;
}

FileDescriptor OpenToAppend(const std::filesystem::path& path, std::string& refusal) {
    // Looking first gives the reason; the checks after opening close the gap in which the path could change.
    struct stat status {};
    if (lstat(path.c_str(), &status) == 0 && !(refusal = KindOfOther(status.st_mode)).empty()) {
        return FileDescriptor(-1);
    }
    return AppendableOnly(FileDescriptor(open(path.c_str(), APPEND_FLAGS, S_IRUSR | S_IWUSR)), refusal);
}

FileDescriptor OpenToAppend(int folder, const std::string& name, std::string& refusal) {
    const Place place = PlaceBeneath(folder, name);
    if (!place.folder) {
        refusal = errno == ELOOP     ? "a folder on its way is a link"
                  : errno == ENOTDIR ? "a folder on its way is not a folder"
                                     : std::generic_category().message(errno);
        return FileDescriptor(-1);
    }
    struct stat status {};
    if (fstatat(*place.folder, place.leaf.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
        !(refusal = KindOfOther(status.st_mode)).empty()) {
        return FileDescriptor(-1);
    }
    return AppendableOnly(OpenBeneath(*place.folder, place.leaf, APPEND_FLAGS, S_IRUSR | S_IWUSR), refusal);
}

}  // namespace platform
