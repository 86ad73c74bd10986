#pragma once

#include "core/config/level_id.h"

namespace playtest {

/// Loads the configuration and the save as the Play button does, but stays in the scene. Nothing if they are loaded.
void EnsureLoaded();

/// Makes the save that of a player who has earned every key up to and including that level, and writes it: the
/// stars, the rewards of finished restaurants, their recommended upgrades, and the first-run marks. Gold, rubies
/// and items stay as they are.
void SetProgress(core::LevelId last);

/// Writes the save and the preferences now, so that they survive a "kill".
void WriteSaveNow();

/// Lets a later folder add what such a player would also have seen, like its one-time tutorials. Steps run after the
/// stars are set, so they can ask `LevelId::IsPassed`.
///
///     const ProgressStep TUTORIALS([](core::LevelId last) { ... });
struct ProgressStep {
    explicit ProgressStep(void (*step)(core::LevelId last));
};

}  // namespace playtest
