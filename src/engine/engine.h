#pragma once

// What nearly every game file needs. Rigs, particles, scroll views, JSON and dates have their own headers.
#include "engine/controls.h"
#include "engine/graphics.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/world.h"
