#include "platform/local/journal.h"

#include <filesystem>
#include <fstream>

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

// A journal is a convenience, so it appends without syncing and ignores a disk that fails.
void Journal::AddJson(const std::string& event, std::string_view data) {
    const fs::path path = GetFiles().Root() / name;
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        fs::create_directories(path.parent_path(), error);
    } else if (size >= MAX_SIZE) {
        fs::rename(path, path.string() + OLD_ENDING, error);
    }
    std::ofstream(path, std::ios::app) << fmt::format(R"({{"time":"{}","event":{}{}{}}})", UtcNow().ToIso(),
                                                      engine::json::Write(event), DATA_KEY, data)
                                       << '\n';
}

void Journal::Clear() {
    std::error_code ignored;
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
