// Ads, and what the analytics sinks, the backend and the notification schedule were told.

#include <fmt/ranges.h>

#include "engine/string_tools.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_notifications.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using engine::Use;
using platform::Journal;

Journal& JournalOf(const std::string& sink) {
    if (sink == "analytics") return Use<platform::LocalAnalytics>().journal;
    if (sink == "publisher") return Use<platform::LocalPublisherAnalytics>().journal;
    if (sink == "attribution") return Use<platform::LocalAttribution>().journal;
    if (sink == "backend") return Use<platform::LocalBackend>().journal;
    if (sink == "ads") return Use<platform::LocalAdMediation>().journal;
    if (sink == "notifications") return Use<platform::LocalNotificationSchedule>().journal;
    throw ScriptError("the sinks are analytics, publisher, attribution, backend, ads and notifications");
}

/// A pattern is an entry's whole name, then any pieces of its JSON, all apart by blanks. Without a count, any number
/// of matches above 0 will do.
void ExpectEntries(const Journal& journal, const std::string& pattern, std::optional<int> count = {}) {
    std::vector<std::string> ofThatName;
    int matches = 0;
    for (const auto& [event, data] : journal.Entries()) {
        if (!(pattern + ' ').starts_with(event + ' ')) continue;
        ofThatName.push_back(data);
        const auto isInData = [&data = data](const std::string& piece) { return data.find(piece) != data.npos; };
        matches += std::ranges::all_of(engine::Split(pattern.substr(event.size()), ' '), isInData);
    }
    Require(count ? matches == *count : matches > 0, "{} match, of: {}", matches, fmt::join(ofThatName, " "));
}

const Command EVENT("expect event", "NAME [JSON PIECES]", "the cloud analytics got it", [](Driver&, Arguments& arguments) {
    ExpectEntries(JournalOf("analytics"), arguments.Raw());
});

const Command SENT("expect sent", "SINK COUNT|some NAME [JSON PIECES]",
                   "analytics, publisher, attribution, backend, ads or notifications got it, over all runs",
                   [](Driver&, Arguments& arguments) {
                       const Journal& journal = JournalOf(arguments.Word());
                       const auto count = engine::ParseInt(arguments.Word());
                       ExpectEntries(journal, arguments.Raw(), count);
                   });

const Command JOURNAL("journal", "SINK", "prints what that sink got", [](Driver&, Arguments& arguments) {
    for (const auto& [event, data] : JournalOf(arguments.Word()).Entries()) fmt::print("{} {}\n", event, data);
});

const Command WATCH("watch ad", "", "sits through the test ad that is showing or about to",
                    [](Driver& driver, Arguments&) { driver.Tap("ad_finish"); });

}  // namespace
}  // namespace playtest
