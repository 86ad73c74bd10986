#pragma once

#include <string>
#include <string_view>

#include "engine/date_time.h"

namespace engine {
class Rig;
}

namespace core::ToolHelper {

/// Midnight of a configured "year/month/day"; a time of day after it is ignored. Anything else gives 0001-01-01.
engine::DateTime ToDateTime(std::string_view datetime, char dateSpliter = '/');

/// Whether the local clock is in [start, end) of two configured dates.
bool IsNowBetween(std::string_view start, std::string_view end);

/// "01:02:05". Whole days are dropped.
std::string GetTextTime(double sec);

void SetAnim(engine::Rig& ske, std::string_view name, bool loop, bool cleartrack = false, bool resetslot = false);

}  // namespace core::ToolHelper
