#include "platform/local/journal.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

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

// A journal is a convenience, so it appends without syncing, and ignores a disk that fails, but for a warning the
// first time, and a path that holds something else than a file.
void Journal::AddJson(const std::string& event, std::string_view data) {
    const FileDescriptor file = Open();
    if (!file) return;
    const std::string line = fmt::format(R"({{"time":"{}","event":{}{}{}}})"
                                         "\n",
                                         UtcNow().ToIso(), engine::json::Write(event), DATA_KEY, data);
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = write(*file, rest.data(), rest.size());
        if (written > 0) {
            rest.remove_prefix(written);
        } else if (written == 0 || errno != EINTR) {
            const std::string reason = written == 0 ? "nothing was written" : std::generic_category().message(errno);
            if (!std::exchange(hasFailed, true)) {
                engine::log::Warning("The journal \"{}\" cannot be added to, and loses what it is told: {}", name,
                                     reason);
            }
            return;
        }
    }
}

FileDescriptor Journal::Open() {
    // Every name is reached from the data folder held open with no link followed, so that a folder swapped for one at
    // any instant leads nothing outside, the data folder itself included; looking first gives the reason.
    const fs::path& root = GetFiles().Root();
    std::string refusal = ForeignFolderOf(root, root / name);
    FileDescriptor file(-1);
    if (refusal.empty()) {
        const int folder = GetFiles().Folder();
        if (folder < 0) refusal = std::generic_category().message(errno);
        if (folder >= 0) MakeFoldersBeneath(folder, fs::path(name).parent_path().string());
        if (folder >= 0) file = OpenToAppend(folder, name, refusal);
        struct stat status {};
        if (file && fstat(*file, &status) == 0 && std::uintmax_t(status.st_size) >= MAX_SIZE) {
            RenameBeneath(folder, name, name + OLD_ENDING);
            file = OpenToAppend(folder, name, refusal);
        }
    }
    if (!file && !std::exchange(hasComplained, true)) {
        engine::log::Warning("The journal \"{}\" is not kept: {}", name, refusal);
    }
    return file;
}

void Journal::Clear() {
    const fs::path& root = GetFiles().Root();
    if (!ForeignFolderOf(root, root / name).empty()) return;
    const int folder = GetFiles().Folder();
    for (const std::string& file : {name, name + OLD_ENDING}) {
        // An empty folder in the file's place goes too.
        if (folder >= 0 && !RemoveBeneath(folder, file) && errno == EISDIR) RemoveBeneath(folder, file, AT_REMOVEDIR);
    }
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
