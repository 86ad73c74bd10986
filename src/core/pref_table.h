#pragma once

#include "engine/json_table.h"

namespace core {

/// What play writes in the preferences: a row for every key that the game sets, under its kind ("ints", "floats" or
/// "strings"), with the values that play leaves there.
engine::json::Table PreferenceTable();

}  // namespace core
