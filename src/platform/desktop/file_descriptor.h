#pragma once

#include <unistd.h>

namespace platform {

/// Owns the result of an `open`, successful or not.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number(number) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (*this) close(number);
    }

    explicit operator bool() const { return number >= 0; }
    int operator*() const { return number; }

private:
    int number;
};

}  // namespace platform
