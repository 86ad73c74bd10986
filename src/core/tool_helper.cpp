/*
 * Small helpers for configured dates, countdown texts and rig animations. They keep no state, and
 * bad date text gives a default date instead of an error.
 */
#include "core/tool_helper.h"

#include <fmt/core.h>

#include "engine/rig.h"
#include "engine/string_tools.h"
#include "platform/clock.h"

namespace core::ToolHelper {

engine::DateTime ToDateTime(std::string_view datetime, char dateSpliter) {
    const std::string_view trimmed = engine::Trim(datetime);
    // "2024/5/17 08:00" is cut to "2024/5/17" first; without a space, `find` gives `npos` and the
    // whole text stays.
    const auto pieces = engine::Split(trimmed.substr(0, trimmed.find(' ')), dateSpliter);
    if (pieces.size() < 3) return {};
    const auto year = engine::ParseInt(pieces[0]), month = engine::ParseInt(pieces[1]);
    const auto day = engine::ParseInt(pieces[2]);
    if (!year || !month || !day) return {};
    return engine::DateTime::Of(*year, *month, *day).value_or(engine::DateTime{});
}

bool IsNowBetween(std::string_view start, std::string_view end) {
    const engine::DateTime now = platform::LocalNow();
    // An unreadable start counts as long past, while an unreadable end makes the answer false.
    return ToDateTime(start) <= now && now < ToDateTime(end);
}

std::string GetTextTime(double sec) {
    // 90061 seconds are a day, an hour, a minute and a second, and give "01:01:01".
    const engine::TimeSpan span(sec);
    return fmt::format("{:02}:{:02}:{:02}", span.hours, span.minutes, span.seconds);
}

void SetAnim(engine::Rig& ske, std::string_view name, bool loop, bool cleartrack, bool resetslot) {
    // A rig with no track playing stands in its set-up pose, so the two requests come to the same.
    if (cleartrack || resetslot) ske.ClearTracks();
    ske.Play(name, loop);
}

}  // namespace core::ToolHelper
