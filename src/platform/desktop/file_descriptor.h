#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// Owns the result of an `open`, successful or not.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number(number) {}
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~FileDescriptor() {
        if (*this) close(number);
    }

    explicit operator bool() const { return number >= 0; }
    int operator*() const { return number; }

private:
    int number;
};

/// Why nothing may be kept at `path`, below `root`, because a folder on the way there is not a folder of the data
/// folder's own: "\"local\" is a link", which would lead outside it. Empty when each is a folder, or missing.
std::string ForeignFolderOf(const std::filesystem::path& root, const std::filesystem::path& path);

/// Opens `name`, a path beneath the folder that `folder` holds open, following no link at any step, the last one
/// included: a link on the way fails with ELOOP, a file on the way with ENOTDIR, and a name that would leave the folder
/// ("..", or a whole path) with EXDEV. So a folder that another program swaps for a link, at any instant, leads nothing
/// outside. Where the system lacks openat2, or a filter forbids it, each folder on the way is opened in turn instead.
FileDescriptor OpenBeneath(int folder, std::string_view name, int flags, mode_t mode = 0);

/// Where a call that ends in "at" finds a name beneath a folder: the folder that holds it, opened as `OpenBeneath`
/// opens it, and the name's last part. Its folder is not open when it cannot be reached, and then errno says why.
struct Place {
    FileDescriptor folder;
    std::string leaf;
};
Place PlaceBeneath(int folder, std::string_view name);

/// The calls that change a name beneath a folder, each name reached as `OpenBeneath` reaches it. False, with errno,
/// when they fail. A rename replaces `to` when it is there; a link does not; and a removal takes a file, or with
/// AT_REMOVEDIR an empty folder.
bool RenameBeneath(int folder, std::string_view from, std::string_view to);
bool LinkBeneath(int folder, std::string_view from, std::string_view to);
bool RemoveBeneath(int folder, std::string_view name, int flags = 0);

/// Makes each missing folder of `name`, a path of folders beneath `folder`, following no link. False, with errno, when
/// one cannot be made or reached.
bool MakeFoldersBeneath(int folder, std::string_view name);

/// Opens a file to add to its end, and makes it, readable by its owner only, when it is missing. Anything else in its
/// place (a pipe, a device, a folder or a link) is refused at once instead of waited on, and `refusal` says what it is.
FileDescriptor OpenToAppend(const std::filesystem::path& path, std::string& refusal);
/// The same for a name beneath a folder, reached as `OpenBeneath` reaches it.
FileDescriptor OpenToAppend(int folder, const std::string& name, std::string& refusal);

}  // namespace platform
