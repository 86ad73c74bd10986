#pragma once

// What the three files of the data folder's disk code share: the endings of its copies, the commit record, and the
// way that they log a failure. Not for use outside them.

#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/json.h"
#include "engine/log.h"
#include "platform/files.h"

namespace platform::disk {

inline constexpr std::string_view UNFINISHED_ENDING = ".writing";
inline constexpr std::string_view BACKUP_ENDING = ".bak";
inline constexpr std::string_view DAMAGED_ENDING = ".bad";
inline constexpr mode_t OWNER_FILE = S_IRUSR | S_IWUSR;

struct CommitRecord {
    std::map<std::string, std::string> files;  ///< the digest of each file's content

    void Describe(engine::json::Fields& field) { field("files", files); }
};

inline bool StaysInside(std::string_view name) {
    for (std::size_t slash; (slash = name.find('/')) != name.npos; name.remove_prefix(slash + 1)) {
        if (!IsPlainFileName(name.substr(0, slash))) return false;
    }
    return IsPlainFileName(name);
}

inline constexpr const char* NOT_INSIDE = "not a name inside the data folder";
inline constexpr const char* NOT_A_FILE = "something that is not a file is in its place";
inline constexpr const char* BEYOND_A_LINK = "a folder on its way is a link";

inline std::string ReasonOfErrno() {
    return std::generic_category().message(errno);
}

/// Logs the reason that `errno` gives.
inline bool Fail(std::string_view verb, const std::string& name) {
    engine::log::Error("Cannot {} \"{}\": {}", verb, name, ReasonOfErrno());
    return false;
}

inline bool Refuse(std::string_view verb, const std::string& name) {
    engine::log::Error("Cannot {} \"{}\": {}", verb, name, NOT_INSIDE);
    return false;
}

inline std::string BackupOf(const std::string& name) {
    return name + std::string(BACKUP_ENDING);
}

inline std::string UnfinishedOf(const std::string& name) {
    return name + std::string(UNFINISHED_ENDING);
}

}  // namespace platform::disk
