/*
 * Keeps a count of seconds per key and, for running keys, the moment they started; a duration is
 * the count plus the time since then. Loading and resuming set the start moments to now, while
 * pausing and quitting fold the running time into the counts, stop the clocks and write the file.
 * Starting or removing a key changes memory only, until the next save.
 */
#include "pexa_sdk/core/pexa_duration.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/json.h"
#include "engine/log.h"
#include "engine/world.h"
#include "platform/files.h"

namespace Pexa {

void PexaDuration::Start(const std::string& key) {
    if (mode == PexaDurationMode::SingleKey) ClearAll();
    duration[key] = 0;
    dictStartTime[key] = engine::Time().game;
}

int PexaDuration::GetDuration(const std::string& key) const {
    const auto counted = duration.find(key);
    if (counted == duration.end()) return 0;
    const auto start = dictStartTime.find(key);
    // With 40 counted, a start at 100 and the clock at 107.6, the sum is 47.6 and the result 48. A
    // key without a start is stopped and adds nothing.
    const double elapsed = start == dictStartTime.end() ? 0 : engine::Time().game - start->second;
    return int(std::clamp<double>(std::nearbyint(counted->second + elapsed), 0, std::numeric_limits<int>::max()));
}

void PexaDuration::RemoveKey(const std::string& key) {
    duration.erase(key);
    dictStartTime.erase(key);
}

void PexaDuration::ClearAll() {
    duration.clear();
    dictStartTime.clear();
}

void PexaDuration::LoadDataFromFile() {
    const auto text = platform::GetFiles().Read(fileName);
    if (!text) return;
    std::string error = "it is empty";
    auto stored = text->empty() ? std::nullopt : engine::json::Parse<decltype(duration)>(*text, &error);
    const auto isAbsurd = [](const auto& entry) {
        // The negated range test also catches NaN, for which both comparisons are false.
        return !(entry.second >= 0 && entry.second <= std::numeric_limits<int>::max());
    };
    if (stored && std::ranges::any_of(*stored, isAbsurd)) {
        error = "a duration is out of range";
        stored.reset();
    }
    if (!stored) {
        return engine::log::Error("PexaDuration GetDataFromFile: \"{}\" is damaged, and starts afresh: {}", fileName,
                                  error);
    }
    // This replaces the counts already in memory, so loading belongs before the first Start.
    duration = *stored;
    InitStartTime();
}

void PexaDuration::OnPause(bool pause) {
    pause ? SaveAllData() : InitStartTime();
}

void PexaDuration::InitStartTime() {
    // Running starts are overwritten, so time that SaveAllData has not yet folded in is not
    // counted.
    for (const auto& [key, seconds] : duration) dictStartTime[key] = engine::Time().game;
}

void PexaDuration::SaveAllData() {
    // GetDuration needs the start times, so they are cleared only after this loop. Clearing them
    // keeps a quit that follows a pause from adding the same stretch twice.
    for (auto& [key, seconds] : duration) seconds = GetDuration(key);
    dictStartTime.clear();
    SaveData();
}

void PexaDuration::SaveData() const {
    platform::GetFiles().WriteBehind(fileName, engine::json::Write(duration));
}

void DurationTrackers::OnLoadGame() {
    tasks.OnLoadGame();
    levels.OnLoadGame();
    timePlay.OnLoadGame();
}

void DurationTrackers::OnPause(bool pause) {
    levels.OnPause(pause);
    tasks.OnPause(pause);
    timePlay.OnPause(pause);
}

void DurationTrackers::OnQuit() {
    levels.OnQuit();
    tasks.OnQuit();
    timePlay.OnQuit();
}

}  // namespace Pexa
