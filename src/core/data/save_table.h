#pragma once

#include "engine/json_table.h"

namespace engine {
class Assets;
}

namespace core {

/// What play writes in a save, a row for each field: its kind and the values that play can leave there, with the ids
/// from the built-in catalogues (items, the restaurants' machines and ingredients, levels, tasks and achievements),
/// which the start reads before the saves. `isEvent` is for the event restaurants' save, whose restaurants come with
/// the remote configuration alone, so that their machines' and ingredients' ids are any.
engine::json::Table SaveTable(const engine::Assets& assets, bool isEvent);

}  // namespace core
