#pragma once

#include <map>
#include <string>

namespace Pexa {

enum class PexaDurationMode {
    MultipleKey = 1,
    SingleKey = 2,  ///< starting a key discards all others
};

/// Counts game time by key, across pauses and restarts, in a small JSON file.
class PexaDuration {
public:
    PexaDuration(std::string fileName, PexaDurationMode mode) : fileName(std::move(fileName)), mode(mode) {}

    /// From zero.
    void Start(const std::string& key);
    /// Whole seconds, halves to the even number; 0 for a key that is not tracked.
    int GetDuration(const std::string& key) const;
    void RemoveKey(const std::string& key);
    void ClearAll();

    void OnLoadGame() { LoadDataFromFile(); }
    void OnPause(bool pause);
    void OnQuit() { SaveAllData(); }

private:
    /// Every stored key goes on counting from now.
    void LoadDataFromFile();
    void InitStartTime();
    /// Stops every clock.
    void SaveAllData();
    void SaveData() const;

    std::string fileName;
    PexaDurationMode mode;
    std::map<std::string, double> duration;  ///< counted up to the last save
    std::map<std::string, double> dictStartTime;
};

class PexaLevelDuration : public PexaDuration {
public:
    PexaLevelDuration() : PexaDuration("pexa_level_duration.dat", PexaDurationMode::SingleKey) {}

    void StartLevel(int level) { Start(std::to_string(level)); }
    int GetLevelDuration(int level) const { return GetDuration(std::to_string(level)); }
    void RemoveLevel(int level) { RemoveKey(std::to_string(level)); }
};

class PexaTaskQuestDuration : public PexaDuration {
public:
    PexaTaskQuestDuration() : PexaDuration("pexa_task_duration.dat", PexaDurationMode::MultipleKey) {}

    void StartTask(const std::string& taskName) { Start(taskName); }
    int GetTaskDuration(const std::string& taskName) const { return GetDuration(taskName); }
    void RemoveTask(const std::string& taskName) { RemoveKey(taskName); }
};

/// The game time since the previous login.
class PexaTimePlay : public PexaDuration {
public:
    PexaTimePlay() : PexaDuration("pexa_time_play.dat", PexaDurationMode::SingleKey) {}

    int GetDuration() const { return PexaDuration::GetDuration(KEY); }
    void Start() { PexaDuration::Start(KEY); }
    void Restart() { Start(); }

private:
    static constexpr const char* KEY = "time_play";
};

/// A client's three trackers.
struct DurationTrackers {
    PexaLevelDuration levels;
    PexaTaskQuestDuration tasks;
    PexaTimePlay timePlay;

    void OnLoadGame();
    void OnPause(bool pause);
    void OnQuit();
};

}  // namespace Pexa
