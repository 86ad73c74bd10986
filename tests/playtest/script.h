#pragma once

#include "playtest/driver.h"

namespace playtest {

/// The script itself is wrong. Unlike a `Failure`, "until" and "expect not" do not swallow it.
struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What follows a command's own words on its line.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest(text) {}

    bool AtEnd() const;
    std::string Word();
    int Int();
    double Number();
    engine::Vec2 Point();
    /// "2_5" as {2, 5}.
    std::pair<int, int> Level();
    /// All that is left, without surrounding quotes, and with "\n" as a line break.
    std::string Text();
    /// All that is left, untouched.
    std::string Raw();

private:
    std::string_view rest;
};

/// Adds a command to the script language. The longest name that a line begins with takes it.
///
///     const Command OFFLINE("offline", "", "cuts the network", [](Driver& driver, Arguments&) { ... });
struct Command {
    using Handler = std::function<void(Driver&, Arguments&)>;

    Command(std::string name, std::string usage, std::string help, Handler handler);
};

/// Adds a member to what "dump" prints; `json` returns its JSON text.
struct DumpSection {
    DumpSection(std::string name, std::function<std::string(Driver&)> json);
};

void RunCommand(Driver& driver, std::string_view line);

/// One command to a line; "#" starts a comment line. Throws a `Failure` that names the line, also when the game logs
/// an error that was not allowed, unless `onError` takes those. Returns the number of commands run.
int RunScript(Driver& driver, std::string_view script, std::string_view name = "script",
              const std::function<void(const std::string&)>& onError = {});

std::string ReadScript(const std::filesystem::path& file);
std::string Dump(Driver& driver);
std::string CommandHelp();

}  // namespace playtest
