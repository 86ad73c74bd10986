#pragma once

#include "engine/component.h"

namespace core::Timer {

using Task = engine::Action;

/// Runs the task after `delay` seconds of game time, or at once for 0. It never runs if the owner is deactivated or
/// destroyed first.
void Schedule(engine::Component& owner, float delay, Task task);

}  // namespace core::Timer
