#include "platform/local/journal.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/log.h"
#include "engine/string_tools.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* OLD_ENDING = ".old";
constexpr std::string_view DATA_KEY = R"(,"data":)";

struct Heading {
    std::string event;

    void Describe(engine::json::Fields& field) { field("event", event); }
};

}  // namespace

// A journal is a convenience, so it appends without syncing, and ignores a disk that fails and a path that holds
// something else than a file.
void Journal::AddJson(const std::string& event, std::string_view data) {
    const FileDescriptor file = Open();
    if (!file) return;
    const std::string line = fmt::format(R"({{"time":"{}","event":{}{}{}}})"
                                         "\n",
                                         UtcNow().ToIso(), engine::json::Write(event), DATA_KEY, data);
    [[maybe_unused]] const ssize_t written = write(*file, line.data(), line.size());
}

FileDescriptor Journal::Open() {
    const fs::path path = GetFiles().Root() / name;
    std::string refusal = ForeignFolderOf(GetFiles().Root(), path);
    if (!refusal.empty()) {
        if (!std::exchange(hasComplained, true))
            engine::log::Warning("The journal \"{}\" is not kept: {}", name, refusal);
        return FileDescriptor(-1);
    }
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    FileDescriptor file = OpenToAppend(path, refusal);
    struct stat status {};
    if (file && fstat(*file, &status) == 0 && std::uintmax_t(status.st_size) >= MAX_SIZE) {
        fs::rename(path, path.string() + OLD_ENDING, ignored);
        file = OpenToAppend(path, refusal);
    }
    if (!file && !std::exchange(hasComplained, true)) {
        engine::log::Warning("The journal \"{}\" is not kept: {}", name, refusal);
    }
    return file;
}

void Journal::Clear() {
    std::error_code ignored;
    if (!ForeignFolderOf(GetFiles().Root(), GetFiles().Root() / name).empty()) return;
    for (const std::string& file : {name, name + OLD_ENDING}) fs::remove(GetFiles().Root() / file, ignored);
}

std::vector<Journal::Entry> Journal::Entries() const {
    std::vector<Entry> entries;
    const std::string text = GetFiles().Read(name + OLD_ENDING).value_or("") + GetFiles().Read(name).value_or("");
    for (const std::string& line : engine::Split(text, '\n')) {
        const auto heading = engine::json::Parse<Heading>(line);
        const std::size_t key = line.find(DATA_KEY);
        if (!heading || key == line.npos) continue;
        const std::size_t start = key + DATA_KEY.size();
        entries.push_back({heading->event, line.substr(start, line.size() - start - 1)});
    }
    return entries;
}

std::vector<std::string> Journal::DataOf(std::string_view event) const {
    std::vector<std::string> data;
    for (Entry& entry : Entries()) {
        if (entry.event == event) data.push_back(std::move(entry.data));
    }
    return data;
}

}  // namespace platform
