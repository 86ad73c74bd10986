#pragma once

#include "engine/object.h"

namespace menu {

/// A short burst beside `target` rather than under it, so that it outlives a control that goes away.
void SpawnSparkles(engine::Object& target);

}  // namespace menu
