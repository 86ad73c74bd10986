#pragma once

#include <array>
#include <atomic>
#include <optional>
#include <set>
#include <vector>

#include "engine/assets.h"
#include "platform/clock.h"
#include "platform/desktop/disk_files.h"
#include "platform/device.h"
#include "platform/sound.h"

/// The make-believe device that the driver runs the game on.
namespace playtest {

/// Moves only with the frames and when a script moves it.
class TestClock : public platform::Clock {
public:
    engine::DateTime UtcNow() const override { return origin.AddSeconds(elapsed); }
    int UtcOffsetSeconds() const override { return utcOffset; }

    void Advance(double seconds) { elapsed += seconds; }
    void SetUtc(engine::DateTime now) {
        origin = now;
        elapsed = 0;
    }

    int utcOffset = 0;

private:
    engine::DateTime origin;
    double elapsed = 0;
};

class TestDevice : public platform::Device {
public:
    bool IsOnline() const override { return online; }
    std::string AppVersion() const override { return version; }
    std::string UniqueId() const override { return id; }
    std::string Model() const override { return "Test Bench"; }
    std::string OperatingSystem() const override { return "Test"; }
    std::string SystemLanguage() const override { return language; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void KeepScreenOn(bool) override {}
    void Vibrate() override { ++vibrations; }

    bool online = true;
    std::string version;
    std::string id = "test-device";
    std::string language = "EN";
    std::vector<std::string> openedUrls;
    int vibrations = 0;
};

/// Plays nothing, but remembers what it was asked for and checks that the clips exist.
class TestSound : public platform::Sound {
public:
    void PlayEffect(const std::string& name, float gain) override;
    void PlayMusic(const std::string& name, bool loop) override;
    void StopMusic() override { music.clear(); }
    void PauseMusic() override { musicPaused = true; }
    void ResumeMusic() override { musicPaused = false; }

    /// Empty for silence.
    std::string AudibleMusic() const { return musicPaused ? "" : music; }

    std::multiset<std::string> effects;

private:
    void CheckExists(const std::string& stem);

    std::set<std::string> checked;
    std::string music;
    bool musicPaused = false;
};

/// The data folder, with a switch that fails every change: a full disk, or a process that has just been killed.
class TestFiles : public platform::DiskFiles {
public:
    using DiskFiles::DiskFiles;

    /// Every change fails while this is set.
    mutable std::atomic<bool> frozen = false;
    /// The changes that have reached the disk, counted from 1.
    mutable std::atomic<int> steps = 0;
    /// The same by kind: writes of a whole file, syncs of a file or folder, renames, links and removals.
    mutable std::array<std::atomic<int>, 5> stepsOfKind{};
    /// When set, the change with this number dies halfway and freezes the folder, as a kill would.
    std::optional<int> crashAt;

    /// Hears of each write that has reached the disk, with what was written.
    std::function<void(const std::string& name, const std::string& bytes)> onStored;

    void WriteBehind(const std::string& name, std::string bytes, platform::WriteDone done = {}) override;

    /// What the disk holds, past the changes that wait for a commit.
    std::optional<std::string> OnDisk(const std::string& name) const { return ReadWhole((Root() / name).string()); }

protected:
    bool Proceed(platform::DiskStep step, std::size_t* keep) const override;
};

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace playtest
