#pragma once

#include "engine/component.h"

namespace engine {

/// While one of these is active anywhere, a finger that lands while another is down is ignored.
class SingleTouch : public Component {};

}  // namespace engine
