#pragma once

#include "engine/json_table.h"

namespace engine {
class Assets;
}
namespace platform {
class RemoteConfig;
}

namespace core {

/// What the files may hold of an instant, in seconds since 2000 by the device's clock: that may stand anywhere from
/// 1970 (a clock that lost its time) to well beyond today, and nothing that play writes lies outside these two
/// centuries.
inline constexpr double EARLIEST_STAMP = -946'684'800, LATEST_STAMP = 6'311'433'600;

/// What play writes in a save, a row for each field: its kind and the values that play can leave there, with the ids
/// from the built-in catalogues (items, the restaurants' machines and ingredients, levels, tasks and achievements),
/// which the start reads before the saves, and those that the remote configuration's active texts add to them. `isEvent` is for the event restaurants' save, whose restaurants come with
/// the remote configuration alone, so that their machines' and ingredients' ids are any.
engine::json::Table SaveTable(const engine::Assets& assets, const platform::RemoteConfig* remote, bool isEvent);

}  // namespace core
