#include "platform/desktop/disk_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>

#include "engine/log.h"
#include "platform/crypto.h"
#include "platform/desktop/disk_names.h"
#include "platform/desktop/file_descriptor.h"

// Every call that the data folder makes to the system, and the checks of what stands at a path. Each path beneath the
// data folder is reached from the folder that it holds open, with no link followed at any step: another program that
// swaps a folder of it for a link, at whatever instant, leads nothing of the game's outside.

namespace platform {

namespace fs = std::filesystem;
using namespace disk;

namespace {

/// The content of an open file, up to one byte past `most`; none when it is not a regular file.
std::optional<std::string> ReadAll(const FileDescriptor& file, std::size_t most) {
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

/// Never waits: a pipe or a device in the file's place is not read.
constexpr int READ_FLAGS = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

}  // namespace

void DiskFiles::HoldFolder() {
    rootFolder = FileDescriptor(open(root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    rootError = errno;
}

int DiskFiles::Folder() const {
    if (!rootFolder) errno = rootError;
    return *rootFolder;
}

FileDescriptor DiskFiles::Open(const std::string& path, int flags, mode_t mode) const {
    if (Folder() < 0) return FileDescriptor(-1);
    return OpenBeneath(*rootFolder, NameOf(path), flags, mode);
}

int DiskFiles::Look(const std::string& path, struct stat* status) const {
    struct stat ignored {};
    if (Folder() < 0) return errno;
    // A link or a file on the way stands in the name's place, as one at the name itself does.
    const Place place = PlaceBeneath(*rootFolder, NameOf(path));
    if (!place.folder) return errno;
    return fstatat(*place.folder, place.leaf.c_str(), status ? status : &ignored, AT_SYMLINK_NOFOLLOW) == 0 ? 0 : errno;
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
    const FileDescriptor opened = Open(folder.string(), O_RDONLY | O_DIRECTORY);
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opened ? fdopendir(dup(*opened)) : nullptr, closedir);
    if (!listing) return entries;
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..") continue;
        // A link counts as what it leads to, as ever; what it leads to is only looked at.
        bool isFile = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat status {};
            isFile = fstatat(*opened, entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode);
        }
        entries.push_back({std::string(name), isFile});
    }
    return entries;
}

void DiskFiles::MakeFolders(const fs::path& folder) const {
    if (Folder() >= 0) MakeFoldersBeneath(*rootFolder, NameOf(folder.string()));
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
    const FileDescriptor file = Open(path, O_WRONLY | O_CREAT | O_EXCL, OWNER_FILE);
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
    if (Folder() < 0) return false;
    RemoveBeneath(*rootFolder, NameOf(to));
    if (LinkBeneath(*rootFolder, NameOf(from), NameOf(to))) return true;
    // Some file systems have no hard links: a copy does as well.
    const auto bytes = ReadInside(from);
    return bytes && Store(to, *bytes);
}

bool DiskFiles::Move(const std::string& from, const std::string& to) const {
    if (!Proceed(DiskStep::Rename, nullptr)) {
        errno = EIO;
        return false;
    }
    return Folder() >= 0 && RenameBeneath(*rootFolder, NameOf(from), NameOf(to));
}

bool DiskFiles::Unlink(const std::string& path) const {
    if (!Proceed(DiskStep::Remove, nullptr)) {
        errno = EIO;
        return false;
    }
    return Folder() >= 0 && RemoveBeneath(*rootFolder, NameOf(path));
}

/// A new or renamed entry outlives a power cut only once its folder is synced too.
bool DiskFiles::SyncFolders(const std::set<fs::path>& folders) const {
    bool synced = true;
    for (const fs::path& folder : folders) {
        // The folder that holds the data folder, when it has just made it, is the only one outside; and it syncs that
        // before it holds the data folder.
        const bool isOutside = NameOf(folder.string()).starts_with("..") || !rootFolder;
        const FileDescriptor opened = isOutside
                                          ? FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
                                          : Open(folder.string(), O_RDONLY | O_DIRECTORY);
        if (opened && Sync(*opened)) continue;
        synced = Fail("sync the folder", folder == root ? "." : NameOf(folder.string()));
    }
    return synced;
}

std::optional<std::string> DiskFiles::DigestOf(const std::string& path) const {
    const auto bytes = ReadInside(path);
    if (!bytes || bytes->size() > MAX_SIZE) return std::nullopt;
    return Sha256Hex(*bytes);
}

std::optional<std::string> DiskFiles::ReadWhole(const std::string& path, int flags, std::size_t most) {
    return ReadAll(FileDescriptor(open(path.c_str(), READ_FLAGS | flags)), most);
}

std::optional<std::string> DiskFiles::ReadInside(const std::string& path, std::size_t most) const {
    return ReadAll(Open(path, READ_FLAGS), most);
}

std::string DiskFiles::FreeName(const std::string& path, std::string_view ending) const {
    std::string name = path + std::string(ending);
    // Taken too when a link on the way hides what is there: the move to it fails.
    for (int number = 2; Look(name) == 0; ++number) {
        name = path + std::string(ending) + std::to_string(number);
    }
    return name;
}

bool DiskFiles::IsKeptAside(const std::string& path, std::string_view bytes) const {
    const std::string first = path + std::string(DAMAGED_ENDING);
    std::string name = first;
    for (int number = 2; number < 1000 && Look(name) == 0; ++number) {
        if (ReadInside(name) == bytes) return true;
        name = first + std::to_string(number);
    }
    return false;
}

}  // namespace platform
