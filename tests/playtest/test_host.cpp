#include "playtest/test_host.h"

#include <cstdlib>
#include <utility>

#include "engine/log.h"

namespace playtest {

void TestSound::PlayEffect(const std::string& name, float) {
    CheckExists("audio/sfx/" + name);
    effects.insert(name);
}

void TestSound::PlayMusic(const std::string& name, bool) {
    CheckExists("audio/music/" + name);
    music = name;
    musicPaused = false;
}

void TestSound::CheckExists(const std::string& stem) {
    if (checked.insert(stem).second && !engine::GetAssets().Exists(stem + ".ogg")) {
        engine::log::Error("There is no sound {}", stem);
    }
}

bool TestFiles::Write(const std::string& name, const std::string& bytes) {
    return !frozen && DiskFiles::Write(name, bytes);
}

void TestFiles::WriteBehind(const std::string& name, std::string bytes, std::function<void(bool)> done) {
    if (!frozen) return DiskFiles::WriteBehind(name, std::move(bytes), std::move(done));
    if (done) refused.push_back(std::move(done));
}

void TestFiles::Poll() {
    DiskFiles::Poll();
    for (const auto& done : std::exchange(refused, {})) done(false);
}

TemporaryFolder::TemporaryFolder() {
    // A run saves after every dish, which is much quicker in memory.
    const std::filesystem::path memory = "/dev/shm";
    for (const auto& parent : {memory, std::filesystem::temp_directory_path()}) {
        std::string pattern = parent / "griddlerush-XXXXXX";
        if (!mkdtemp(pattern.data())) continue;
        path = pattern;
        return;
    }
    throw std::runtime_error("No temporary folder could be made");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace playtest
