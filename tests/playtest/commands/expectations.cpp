// What a script can ask of the screen, the preferences and the log. Each also works after "until" and "not".

#include <fmt/ranges.h>

#include "engine/json.h"
#include "engine/string_tools.h"
#include "platform/preferences.h"
#include "playtest/script.h"

namespace playtest {
namespace {

/// None when the expectation holds.
std::optional<std::string> Complaint(Driver& driver, const std::string& expectation) {
    // Turns the exception of a failed "expect" into a value, so that "until", "expect not" and
    // "if" can ask without ending the script. Only Failure is caught; an exception of another type
    // goes on to the caller.
    try {
        // The prefix is added here, so callers pass the rest alone: "scene Home" runs as "expect
        // scene Home".
        RunCommand(driver, "expect " + expectation);
        return std::nullopt;
    } catch (const Failure& failure) {
        return failure.what();
    }
}

// A preference holds one of several types; visit formats whichever is there, so that it can be
// compared with the words of a script.
std::string PreferenceText(const platform::Preferences::Value& value) {
    return std::visit([](const auto& each) { return fmt::format("{}", each); }, value);
}

const Command UNTIL("until", "EXPECTATION", "waits for any \"expect\" to hold", [](Driver& driver, Arguments& arguments) {
    // In seconds, the limit after which "until" gives up.
    constexpr double LONGEST_LEVEL = 300;
    // Taken once and kept, because the condition below runs many times while reading arguments
    // uses them up.
    const std::string expectation = arguments.Raw();
    // The whole expectation is run afresh at each check, including its side effects: "until sound
    // NAME" removes the sound from the record when it succeeds.
    if (driver.StepUntil([&] { return !Complaint(driver, expectation); }, LONGEST_LEVEL)) return;
    throw Failure(fmt::format("waited in vain: {}; in {} one can tap: {}", *Complaint(driver, expectation),
                              driver.SceneName(), fmt::join(driver.TappableNames(), " ")));
});

const Command NOT("expect not", "EXPECTATION", "the opposite of any \"expect\"", [](Driver& driver, Arguments& arguments) {
    // The inner expectation really runs. If a sound has played, "expect not sound NAME" fails and
    // also forgets that sound.
    Require(Complaint(driver, arguments.Raw()).has_value(), "it does hold");
});

const Command IF("if", "EXPECTATION: COMMAND", "runs the command when the \"expect\" holds",
                 [](Driver& driver, Arguments& arguments) {
                     const std::string line = arguments.Raw();
                     // The first ": " divides the line, so the expectation itself cannot contain
                     // one. "scene Home: tap Play" splits into "scene Home" and "tap Play".
                     const std::size_t colon = line.find(": ");
                     if (colon == line.npos) throw ScriptError("expected \": \" before the command");
                     // An expectation that fails merely skips the command. A failure of the
                     // command itself is not caught here and counts as usual. The 2 steps over the
                     // colon and the space.
                     if (!Complaint(driver, line.substr(0, colon))) RunCommand(driver, line.substr(colon + 2));
                 });

const Command SCENE("expect scene", "NAME", "it is loaded and the loading screen has gone",
                    [](Driver& driver, Arguments& arguments) {
                        Require(driver.SceneName() == arguments.Word(), "the scene is {}", driver.SceneName());
                    });

const Command VISIBLE("expect visible", "NAME", "it is on the screen, covered or not",
                      [](Driver& driver, Arguments& arguments) { Require(driver.IsVisible(arguments.Text()), "it is not visible"); });

// Stricter than "expect visible", since something lying on top makes this one fail.
const Command TAPPABLE("expect tappable", "NAME", "a tap would reach it", [](Driver& driver, Arguments& arguments) {
    Require(driver.Reach(arguments.Text()).has_value(), "it cannot be tapped");
});

const Command TEXT("expect text", "TEXT", "a text on the screen holds it", [](Driver& driver, Arguments& arguments) {
    // Throws by hand rather than through Require, so the texts are gathered for the message only
    // after the check has failed.
    if (!driver.ShowsText(arguments.Text())) throw Failure(fmt::format("the screen says: {}", fmt::join(driver.Texts(), " | ")));
});

const Command LABEL("expect label", "TEXT", "a text on the screen is exactly it", [](Driver& driver, Arguments& arguments) {
    // One list serves both the check and the message, so the complaint shows exactly what was
    // compared.
    const auto texts = driver.Texts();
    // Compares whole texts, where "expect text" is content with a part. Several equal labels are
    // fine.
    Require(std::ranges::count(texts, arguments.Text()) > 0, "the screen says: {}", fmt::join(texts, " | "));
});

const Command MUSIC("expect music", "NAME | none", "it is audible", [](Driver& driver, Arguments& arguments) {
    // Silence gets a name of its own, so "expect music none" can demand it.
    const std::string music = driver.sound.AudibleMusic().empty() ? "none" : driver.sound.AudibleMusic();
    Require(music == arguments.Word(), "the music is {}", music);
});

const Command SOUND("expect sound", "NAME", "it has played since it was last expected", [](Driver& driver, Arguments& arguments) {
    // erase returns how many entries it removed, so this checks and forgets in one go. A second
    // "expect sound" for the same name fails until the effect plays again.
    Require(driver.sound.effects.erase(arguments.Word()) > 0, "it has not played");
});

const Command LINK("expect link", "TEXT", "the last link opened holds it", [](Driver& driver, Arguments& arguments) {
    // With no link opened yet the text is empty, which makes a search for any words fail instead
    // of reading the back of an empty list.
    const std::string link = driver.device.openedUrls.empty() ? "" : driver.device.openedUrls.back();
    Require(link.find(arguments.Text()) != link.npos, "the last link was \"{}\"", link);
});

const Command QUIT("expect quit", "", "the game has asked to close", [](Driver& driver, Arguments&) {
    Require(driver.Game().GetWorld().IsQuitRequested(), "it runs on");
});

const Command LOGGED("expect log", "TEXT", "a recent line of the log holds it", [](Driver& driver, Arguments& arguments) {
    Require(driver.HasLogged(arguments.Text()), "it was not logged");
});

// Not an expectation but a standing permission, so it has to come before the step that logs the
// error.
const Command ALLOW("allow error", "TEXT", "errors that hold it do not fail the script",
                    [](Driver& driver, Arguments& arguments) { driver.AllowError(arguments.Text()); });

const Command PREFERENCE("expect pref", "KEY VALUE", "an absent key reads as 0", [](Driver&, Arguments& arguments) {
    const auto& values = platform::Prefs().All();
    const auto found = values.find(arguments.Word());
    // "expect pref KEY 0" therefore holds both for a stored 0 and for a key that was never
    // written.
    const std::string value = found == values.end() ? "0" : PreferenceText(found->second);
    Require(value == arguments.Text(), "it is {}", value);
});

const Command SET_PREFERENCE("pref", "KEY VALUE", "set-up: 1 is an integer, 1.0 a float, anything else a string",
                             [](Driver&, Arguments& arguments) {
                                 // The key is read first, as declarators run from left to right.
                                 // The raw value is then read from a copy of the arguments, which
                                 // leaves the original in place for Text() to read the same value
                                 // again.
                                 const std::string key = arguments.Word(), raw = Arguments(arguments).Raw();
                                 const std::string text = arguments.Text();
                                 // Whole numbers are tried first, because 1 would also parse as a
                                 // double and end up stored as a float. The stored type matters,
                                 // as the game reads a key by type.
                                 if (const auto whole = engine::ParseInt(raw)) {
                                     platform::Prefs().SetInt(key, *whole);
                                 } else if (const auto number = engine::ParseDouble(raw)) {
                                     platform::Prefs().SetFloat(key, float(*number));
                                 } else {
                                     // Raw decides the type, but the string that is stored comes
                                     // from Text().
                                     platform::Prefs().SetString(key, text);
                                 }
                                 platform::Prefs().Commit();
                             });

const DumpSection PREFERENCES("prefs", [](Driver&) {
    std::vector<std::string> members;
    for (const auto& [key, value] : platform::Prefs().All()) {
        // Written by type, so numbers stay bare and strings come out quoted and escaped.
        const std::string json = std::visit([](const auto& each) { return engine::json::Write(each); }, value);
        members.push_back(engine::json::Write(key) + ":" + json);
    }
    // In a format string doubled braces stand for literal ones, so two members become
    // {"a":1,"b":2} and an empty store becomes {}.
    return fmt::format("{{{}}}", fmt::join(members, ","));
});

}  // namespace
}  // namespace playtest
