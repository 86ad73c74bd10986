/*
 * Stands in for sound and disk so that a test can see what was asked for and stop the disk at a
 * chosen step. Proceed counts disk changes until the folder freezes, and what was written by then
 * stays for a later start to read. The temporary folder gives such files a place that goes away
 * with its owner.
 */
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
    // The set lets each stem be looked up once, so a missing clip played every frame logs one
    // error.
    if (checked.insert(stem).second && !engine::GetAssets().Exists(stem + ".ogg")) {
        engine::log::Error("There is no sound {}", stem);
    }
}

void TestFiles::WriteBehind(const std::string& name, std::string bytes, platform::WriteDone done) {
    if (onStored && done) {
        // The wrapper keeps its own copy of the bytes, since the original is moved into the base
        // call below.
        done = [this, done = std::move(done), name, bytes](const platform::WriteResult& stored) {
            if (stored) onStored(name, bytes);
            done(stored);
        };
    }
    DiskFiles::WriteBehind(name, std::move(bytes), std::move(done));
}

bool TestFiles::Proceed(platform::DiskStep step, std::size_t* keep) const {
    if (frozen) return false;
    ++stepsOfKind[std::size_t(step)];
    // An empty crashAt never equals the count. With crashAt at 3, two changes pass, the third
    // fails and freezes the folder, and later ones fail uncounted.
    if (++steps != crashAt) return true;
    frozen = true;
    if (step == platform::DiskStep::Write) *keep /= 2;  // the kill comes in the middle of the write
    return false;
}

TemporaryFolder::TemporaryFolder() {
    // A run saves after every dish, which is much quicker in memory.
    const std::filesystem::path memory = "/dev/shm";
    for (const auto& parent : {memory, std::filesystem::temp_directory_path()}) {
        std::string pattern = parent / "griddlerush-XXXXXX";
        // mkdtemp writes the final name into the pattern itself. If the memory folder is missing
        // or not writable, the next parent is tried.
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
