#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.h"
#include "platform/desktop/file_descriptor.h"

namespace platform {

/// What a stand-in was told, for a developer to read: one JSON object a line, {"time", "event", "data"}, in a file
/// of the data folder. A full file replaces the one before it (its name with ".old"), so two at most are kept.
class Journal {
public:
    static constexpr std::uintmax_t MAX_SIZE = 512 << 10;

    struct Entry {
        std::string event;
        std::string data;  ///< JSON
    };

    explicit Journal(std::string name) : name(std::move(name)) {}

    template <class Record>
    void Add(const std::string& event, const Record& record) {
        AddJson(event, engine::json::Write(record));
    }
    void AddJson(const std::string& event, std::string_view data = "{}");
    void Clear();

    /// Oldest first, over all runs.
    std::vector<Entry> Entries() const;
    /// The data of the entries of one event.
    std::vector<std::string> DataOf(std::string_view event) const;

private:
    /// Starts a new file when this one is full. Refuses anything but a file, with a warning the first time.
    FileDescriptor Open();

    std::string name;
    bool hasComplained = false;
    bool hasFailed = false;  ///< an append has failed, and said so
};

}  // namespace platform
