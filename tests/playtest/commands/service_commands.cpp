// Ads, and what the analytics sinks, the backend and the notification schedule were told.

#include <fmt/ranges.h>

#include "app/build_info.h"
#include "core/data/player_classify_controller.h"
#include "engine/string_tools.h"
#include "platform/local/local_ads.h"
#include "platform/local/local_analytics.h"
#include "platform/local/local_backend.h"
#include "platform/local/local_notifications.h"
#include "platform/protected_storage.h"
#include "playtest/progress.h"
#include "playtest/script.h"
#include "services/ads/gdpr_popup.h"
#include "services/ads/stand_in_sheets.h"
#include "services/cross_promotion/tovo_ad_units.h"
#include "services/cross_promotion/tovo_ads_controller.h"
#include "ui/kit.h"

namespace playtest {
namespace {

using engine::Use;
using platform::Journal;

// Returns the service's own journal, not a copy. An unknown name is a mistake in the script, so it
// throws `ScriptError` and lists the choices.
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
    // Kept for the message only: when the count is wrong, it shows what entries of that name did
    // carry.
    std::vector<std::string> ofThatName;
    int matches = 0;
    for (const auto& [event, data] : journal.Entries()) {
        // The blank added to both sides makes the name match as a whole: the pattern "level_win"
        // does not match an entry called "level", as "level_win " does not start with "level ".
        if (!(pattern + ' ').starts_with(event + ' ')) continue;
        ofThatName.push_back(data);
        const auto isInData = [&data = data](const std::string& piece) { return data.find(piece) != data.npos; };
        // The pieces are looked for as plain text, in any order, and all must be there. An empty
        // piece, as the blank after the name can leave, is found in any text. Each entry adds 0 or
        // 1.
        matches += std::ranges::all_of(engine::Split(pattern.substr(event.size()), ' '), isInData);
    }
    // A count of 0 differs from no count: it demands that nothing matched.
    Require(count ? matches == *count : matches > 0, "{} match, of: {}", matches, fmt::join(ofThatName, " "));
}

bool IsWrittenDown(Driver& driver, const std::string& text) {
    const std::filesystem::path& root = driver.Files().Root();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The driver's files are read by paths relative to their root, while the iterator gives
        // full ones. An entry that yields no content is passed over.
        const auto bytes = driver.Files().Read(entry.path().lexically_relative(root));
        if (bytes && bytes->find(text) != std::string::npos) return true;
    }
    // The log is searched last, and only if no file held the text.
    return driver.HasLogged(text);
}

const Command EVENT("expect event", "NAME [JSON PIECES]", "the cloud analytics got it",
                    [](Driver&, Arguments& arguments) { ExpectEntries(JournalOf("analytics"), arguments.Raw()); });

const Command SENT("expect sent", "SINK COUNT|some NAME [JSON PIECES]",
                   "analytics, publisher, attribution, backend, ads or notifications got it, over all runs",
                   [](Driver&, Arguments& arguments) {
                       const Journal& journal = JournalOf(arguments.Word());
                       // A word that is no number, such as `some`, gives no count, and one match
                       // is then enough. `expect sent ads 0 NAME` demands that there was none.
                       const auto count = engine::ParseInt(arguments.Word());
                       ExpectEntries(journal, arguments.Raw(), count);
                   });

const Command JOURNAL("journal", "SINK", "prints what that sink got", [](Driver&, Arguments& arguments) {
    for (const auto& [event, data] : JournalOf(arguments.Word()).Entries()) fmt::print("{} {}\n", event, data);
});

const Command NO_TOKENS("expect no tokens", "", "neither the log nor any file holds a stored token in the clear",
                        [](Driver& driver, Arguments&) {
                            // The stand-in backend gives the SDK the same token as the legacy client.
                            for (const char* key : {"Pexa_Token", "FCM_Token"}) {
                                const std::string token = platform::GetProtectedStorage().Get(key);
                                // An empty token is skipped, because an empty text is found in any
                                // file that can be read. The message gives the key and not the
                                // token, which would otherwise be printed itself.
                                Require(token.empty() || !IsWrittenDown(driver, token), "{} is written down", key);
                            }
                        });

const Command NOT_WRITTEN("expect unwritten", "TEXT", "neither the log nor any file holds it",
                          [](Driver& driver, Arguments& arguments) {
                              Require(!IsWrittenDown(driver, arguments.Text()), "it is written down");
                          });

const Command WATCH("watch ad", "", "sits through the test ad that is showing or about to",
                    [](Driver& driver, Arguments&) { driver.Tap("ad_finish"); });

/// Changes the rules of every segment, in the remote configuration.
void PublishAdRules(Driver& driver, const std::function<void(core::PlayerClassifyData&)>& change) {
    EnsureLoaded();
    // A copy, so the change does not touch the controller's own rules here; it is published as a
    // remote value instead.
    core::PlayerClassifyData rules = core::PlayerClassifyController::Instance().playerClassifyData;
    change(rules);
    // Runs the `remote` command, so that the rules are published just as a script would do it.
    RunCommand(driver, "remote player_classify_data " + engine::json::Write(rules));
    // Has the controller load again now, instead of leaving the new value to the game's next load.
    core::PlayerClassifyController::Instance().LoadData();
}

const Command QUOTA("ad quota", "NAME QUOTA COOLDOWN", "set-up: the rule of one video offer",
                    [](Driver& driver, Arguments& arguments) {
                        // Braces evaluate from left to right, unlike the arguments of a call, so
                        // name, quota and cooldown can be read in place.
                        const core::AdsSetting wanted{arguments.Word(), arguments.Int(), arguments.Int()};
                        PublishAdRules(driver, [&](core::PlayerClassifyData& rules) {
                            for (core::AdsSettings& segment : rules.adsSettingsCollection) {
                                // Any earlier rule of that name goes first, so that each segment
                                // ends up with exactly one. Repeating the command replaces the
                                // rule, and the rules of other offers stay as they are.
                                std::erase_if(segment.adsSettings,
                                              [&](const auto& rule) { return rule.adsName == wanted.adsName; });
                                segment.adsSettings.push_back(wanted);
                            }
                        });
                    });

const Command GATE("ad gate", "JSON", "set-up: the rule of interstitials; what it leaves out is 0",
                   [](Driver& driver, Arguments& arguments) {
                       const auto wanted = engine::json::Parse<core::AdsFullCondition>(arguments.Raw());
                       // Checked before anything is published, so a rule that cannot be read
                       // leaves the old ones in force. A good one overwrites every interstitial
                       // rule.
                       if (!wanted) throw ScriptError("that is not a rule of interstitials");
                       PublishAdRules(driver,
                                      [&](auto& rules) { std::ranges::fill(rules.adsFullConditions, *wanted); });
                   });

const Command TEST_AD("open test ad", "", "shows the stand-in's rewarded ad, which then pays nothing",
                      [](Driver&, Arguments&) { services::ShowTestAd(true, [](bool) {}); });

// No flow of the game opens the panels below.

engine::Object& LastingCanvas() {
    // Each call makes another canvas. It is kept across scenes so that a panel opened on it
    // outlives a change of scene.
    engine::Object& canvas = ui::MakeCanvas("DormantPanels", engine::layer::OVERLAY);
    engine::KeepAcrossScenes(canvas);
    return canvas;
}

// The canvas is made before the popup decides whether it is due, so it is there even when nothing
// shows.
const Command CONSENT("open consent", "", "shows the game's own consent panel, if it is due",
                      [](Driver&, Arguments&) { services::GDPRPopup::ShowIfNeeded(LastingCanvas()); });

const Command PROMOTION(
    "open promotion", "TYPE", "downloads and shows a campaign's icon (1), picture (4, 5) or video (6, 7)",
    [](Driver& driver, Arguments& arguments) {
        const std::string type = arguments.Word();
        auto& backend = Use<platform::LocalBackend>();
        // Registered as "poster", the name at the end of the campaign's address below. Picture and
        // campaign are both in place before the controller that asks for them is added.
        backend.AddCreative("poster", ReadScript(app::SourceFolder() / "examples/pexa_sample/poster.png"));
        // Both question marks become the type, so type 4 gives an image of type "4" that is also
        // named "4".
        backend.SetContent(engine::ReplaceAll(
            R"({"campaigns":[{"arrImages":[{"type":"?","url":"{base}/creatives/poster","name":"?"}]}]})", "?", type));
        engine::Object& canvas = LastingCanvas();
        auto& provider = canvas.Add<services::TovoAdsController>();
        canvas.AddChild("corner", {-500, 300}).Add<services::TovoAdsIcon>();
        // Leaves time for the download before anything is shown.
        driver.Wait(2);
        // Picture and video are both asked for, whatever the type; the campaign holds just the one
        // image of the type given.
        provider.ShowInterstitial({});
        provider.ShowVideoAds({}, {});
    });

}  // namespace
}  // namespace playtest
