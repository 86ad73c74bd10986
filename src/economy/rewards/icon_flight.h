#pragma once

#include "engine/object.h"

namespace economy {

/// A picture under `parent`, at the middle of the screen, for a flight to move.
engine::Object& SpawnFlyingIcon(engine::Object& parent, std::string picture);

/// Flies an icon along a random curve to `target`, following it while the HUD slides in, and removes it.
void IMove(engine::Object& icon, engine::Object& target, float speed);

/// Both of those, at the usual speed.
void FlyIcon(engine::Object& parent, std::string picture, engine::Object& target);

}  // namespace economy
