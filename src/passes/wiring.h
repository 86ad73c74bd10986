#pragma once

#include "core/home_screen.h"

namespace passes {

/// What lives for the whole run: what becomes of a gold pass payment that no panel takes.
void AddPassServices();

/// Puts the three passes and the barbecue on the home screen, after the shop.
void AddHomeFeatures(core::HomeScreen& home);

}  // namespace passes
