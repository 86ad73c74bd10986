#include "platform/desktop/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/log.h"
#include "platform/crypto.h"
#include "platform/desktop/disk_names.h"
#include "platform/desktop/file_descriptor.h"

// Every call that the data folder makes to the system, and the checks of what stands at a path.

namespace platform {

namespace fs = std::filesystem;
using namespace disk;

int DiskFiles::Look(const std::string& path, struct stat* status) const {
    struct stat ignored {};
    return lstat(path.c_str(), status ? status : &ignored) == 0 ? 0 : errno;
}

bool DiskFiles::IsReplaceable(const fs::path& path) const {
    struct stat status {};
    if (const int error = Look(path.string(), &status)) return error == ENOENT;
    return S_ISREG(status.st_mode) || S_ISLNK(status.st_mode);
}

bool DiskFiles::IsFileOrNothing(const fs::path& path) const {
    struct stat status {};
    if (const int error = Look(path.string(), &status)) return error == ENOENT;
    return S_ISREG(status.st_mode);
}

std::vector<DiskFiles::Entry> DiskFiles::Entries(const fs::path& folder) const {
    std::vector<Entry> entries;
    std::error_code error, ignored;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        entries.push_back({entry->path().filename().string(), entry->is_regular_file(ignored)});
    }
    return entries;
}

void DiskFiles::MakeFolders(const fs::path& folder) const {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
}

bool DiskFiles::IsBeyondALink(const std::string& name) const {
    const std::string reason = ForeignFolderOf(root, root / name);
    if (reason.empty()) return false;
    const std::lock_guard lock(mutex);
    if (unreadable.insert(reason).second) {
        engine::log::Error("{}, and is not followed: nothing of the game's is kept outside the data folder", reason);
    }
    return true;
}

void DiskFiles::LogUnreadable(const std::string& name, int error) const {
    struct stat status {};
    if (Look((root / name).string(), &status) == ENOENT) return;
    const std::lock_guard lock(mutex);
    if (!unreadable.insert(name).second) return;
    const std::string reason = S_ISREG(status.st_mode) ? std::generic_category().message(error) : "it is not a file";
    engine::log::Warning("\"{}\" cannot be read, and is taken as missing: {}", name, reason);
}

std::string DiskFiles::NameOf(const std::string& path) const {
    return fs::path(path).lexically_relative(root).string();
}

bool DiskFiles::Store(const std::string& path, std::string_view bytes) const {
    if (!Unlink(path) && errno != ENOENT) return false;  // left by a kill
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OWNER_FILE));
    if (!file) return false;
    std::size_t keep = bytes.size();
    const bool proceeds = Proceed(DiskStep::Write, &keep);
    for (std::string_view rest = bytes.substr(0, std::min(keep, bytes.size())); !rest.empty();) {
        const ssize_t written = write(*file, rest.data(), rest.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) rest.remove_prefix(written);
    }
    if (!proceeds) {
        errno = EIO;
        return false;
    }
    return Sync(*file);
}

bool DiskFiles::Sync(int file) const {
    if (!Proceed(DiskStep::Sync, nullptr)) {
        errno = EIO;
        return false;
    }
    return durability != Durability::Durable || fsync(file) == 0;
}

bool DiskFiles::Link(const std::string& from, const std::string& to) const {
    if (!Proceed(DiskStep::Link, nullptr)) {
        errno = EIO;
        return false;
    }
    unlink(to.c_str());
    if (link(from.c_str(), to.c_str()) == 0) return true;
    // Some file systems have no hard links: a copy does as well.
    const auto bytes = ReadWhole(from);
    return bytes && Store(to, *bytes);
}

bool DiskFiles::Move(const std::string& from, const std::string& to) const {
    if (!Proceed(DiskStep::Rename, nullptr)) {
        errno = EIO;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

bool DiskFiles::Unlink(const std::string& path) const {
    if (!Proceed(DiskStep::Remove, nullptr)) {
        errno = EIO;
        return false;
    }
    return unlink(path.c_str()) == 0;
}

/// A new or renamed entry outlives a power cut only once its folder is synced too.
bool DiskFiles::SyncFolders(const std::set<fs::path>& folders) const {
    bool synced = true;
    for (const fs::path& folder : folders) {
        const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (opened && Sync(*opened)) continue;
        synced = Fail("sync the folder", folder == root ? "." : NameOf(folder.string()));
    }
    return synced;
}

std::optional<std::string> DiskFiles::DigestOf(const std::string& path) {
    const auto bytes = ReadWhole(path, O_NOFOLLOW);
    if (!bytes || bytes->size() > MAX_SIZE) return std::nullopt;
    return Sha256Hex(*bytes);
}

std::optional<std::string> DiskFiles::ReadWhole(const std::string& path, int flags, std::size_t most) {
    // Never waits: a pipe or a device in the file's place is not read.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | flags));
    struct stat status {};
    if (!file || fstat(*file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(std::min<std::size_t>(status.st_size, most + 1), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(*file, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

std::string DiskFiles::FreeName(const std::string& path, std::string_view ending) const {
    std::string name = path + std::string(ending);
    for (int number = 2; Look(name) != ENOENT; ++number) {
        name = path + std::string(ending) + std::to_string(number);
    }
    return name;
}

}  // namespace platform
