#pragma once

#include "core/home_screen.h"

namespace passes {

/// Puts the three passes and the barbecue on the home screen, after the shop.
void AddHomeFeatures(core::HomeScreen& home);

}  // namespace passes
