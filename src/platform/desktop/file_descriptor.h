#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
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

/// Opens a file to add to its end, and makes it, readable by its owner only, when it is missing. Anything else in its
/// place (a pipe, a device, a folder or a link) is refused at once instead of waited on, and `refusal` says what it is.
FileDescriptor OpenToAppend(const std::filesystem::path& path, std::string& refusal);

}  // namespace platform
