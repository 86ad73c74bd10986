#pragma once

#include <span>
#include <string>

#include "core/config/level_id.h"

namespace menu {

/// A kitchen with a lesson, played in place of the restaurant's own the first time its level is started.
struct TutorialScene {
    core::LevelId level;
    int id;  ///< in the save's completed tutorials
    const char* scene;
};

std::span<const TutorialScene> TutorialScenes();

/// The scene in which that level of a main restaurant is played now. A lesson is recorded as given, along with its
/// gift, so ask only once the level is sure to start.
std::string TakeSceneFor(core::LevelId level);

}  // namespace menu
