/*
 * Implements the script language: a registry of named commands, a reader for their arguments and
 * the loop that plays a script line by line. Command and DumpSection objects fill the registries
 * as they are constructed, so new commands need no change here. RunScript passes each line to
 * RunCommand, which finds the handler and gives it the rest of the line, then gathers what was
 * thrown or logged into one Failure that names the line.
 */
#include "playtest/script.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/json.h"
#include "engine/string_tools.h"

namespace playtest {
namespace {

struct Entry {
    std::string usage, help;
    Command::Handler handler;
};

// Built on first use, since global Command objects in other files may register before this file's
// own globals exist. The transparent std::less<> lets find take a string_view without making a
// string.
auto& Commands() {
    static std::map<std::string, Entry, std::less<>> commands;
    return commands;
}

auto& DumpSections() {
    static std::map<std::string, std::function<std::string(Driver&)>> sections;
    return sections;
}

template <class T>
T Expect(std::optional<T> value, std::string_view what) {
    if (!value) throw ScriptError(fmt::format("expected {}", what));
    return *value;
}

}  // namespace

bool Arguments::AtEnd() const {
    return engine::Trim(rest).empty();
}

std::string Arguments::Word() {
    if (AtEnd()) throw ScriptError("an argument is missing");
    rest = engine::Trim(rest);
    // Without a space, find gives npos and substr takes all that is left.
    const std::string_view word = rest.substr(0, rest.find(' '));
    rest.remove_prefix(word.size());
    return std::string(word);
}

int Arguments::Int() {
    return Expect(engine::ParseInt(Word()), "a whole number");
}

double Arguments::Number() {
    return Expect(engine::ParseDouble(Word()), "a number");
}

engine::Vec2 Arguments::Point() {
    // Braces guarantee evaluation from left to right, so x is read before y; a call with
    // parentheses would not.
    return {float(Number()), float(Number())};
}

std::pair<int, int> Arguments::Level() {
    const auto pieces = engine::Split(Word(), '_');
    // "2_5" gives 5 here; "2" and "2_5_1" have the wrong number of pieces and end in a
    // ScriptError.
    const auto id = pieces.size() == 2 ? engine::ParseInt(pieces[1]) : std::nullopt;
    return {Expect(engine::ParseInt(pieces[0]), "a level such as 2_5"), Expect(id, "a level such as 2_5")};
}

std::string Arguments::Raw() {
    // Emptying rest marks the arguments as used up; otherwise RunCommand would complain of too
    // many.
    return std::string(engine::Trim(std::exchange(rest, {})));
}

std::string Arguments::Text() {
    if (AtEnd()) throw ScriptError("a text is missing");
    std::string text = Raw();
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return engine::ReplaceAll(text, "\\n", "\n");
}

Command::Command(std::string name, std::string usage, std::string help, Handler handler) {
    if (!Commands().emplace(name, Entry{std::move(usage), std::move(help), std::move(handler)}).second) {
        throw std::logic_error("two commands are named " + name);
    }
}

DumpSection::DumpSection(std::string name, std::function<std::string(Driver&)> json) {
    // Unlike a command, a section whose name is taken replaces the earlier one.
    DumpSections()[std::move(name)] = std::move(json);
}

void RunCommand(Driver& driver, std::string_view line) {
    line = engine::Trim(line);
    // Tries the whole line, then cuts it at the last space each time: "join event dice", "join
    // event", "join". The first match is thus the longest name.
    for (std::size_t end = line.size(); end != line.npos && end > 0; end = line.rfind(' ', end - 1)) {
        const auto found = Commands().find(line.substr(0, end));
        if (found == Commands().end()) continue;
        Arguments arguments(line.substr(end));
        found->second.handler(driver, arguments);
        // Checked after the handler has run, so the command's effects have already happened.
        if (!arguments.AtEnd()) throw ScriptError("too many arguments");
        return;
    }
    throw ScriptError("unknown command; \"playtest commands\" lists them");
}

int RunScript(Driver& driver, std::string_view script, std::string_view name,
              const std::function<void(const std::string&)>& onError) {
    int number = 0, commands = 0;
    for (const std::string& raw : engine::Split(script, '\n')) {
        // Blank and comment lines count here too, so the number matches the line in the file.
        ++number;
        const std::string_view line = engine::Trim(raw);
        if (line.empty() || line.starts_with('#')) continue;
        ++commands;
        std::vector<std::string> problems;
        try {
            RunCommand(driver, line);
            if (driver.IsRunning()) driver.CheckScreen();
        } catch (const std::exception& failure) {
            problems.emplace_back(failure.what());
        }
        const std::string place = fmt::format("{}:{}: {}", name, number, line);
        // Drained even when the command threw, so that its errors aren't blamed on the next line.
        for (const std::string& error : driver.TakeErrors()) {
            onError ? onError(place + ": " + error) : problems.push_back("the game logged: " + error);
        }
        std::string report = place;
        for (const std::string& problem : problems) report += "\n    " + problem;
        if (!problems.empty()) throw Failure(report);
    }
    return commands;
}

std::string ReadScript(const std::filesystem::path& file) {
    std::ostringstream text;
    if (file == "-") {
        text << std::cin.rdbuf();
    } else if (std::ifstream stream(file); stream) {
        text << stream.rdbuf();
    } else {
        throw ScriptError("there is no script " + file.string());
    }
    return text.str();
}

std::string Dump(Driver& driver) {
    using engine::json::Write;
    // The object is left open here; each section adds a comma and its member, and the last line
    // closes it. A section's text goes in unescaped, so it must be valid JSON.
    std::string json = fmt::format(R"({{"scene":{},"tappable":{},"texts":{})", Write(driver.SceneName()),
                                   Write(driver.TappableNames()), Write(driver.Texts()));
    for (const auto& [name, section] : DumpSections()) json += fmt::format(",{}:{}", Write(name), section(driver));
    return json + "}";
}

std::string CommandHelp() {
    std::string help;
    for (const auto& [name, entry] : Commands()) help += fmt::format("{:<36} {}\n", name + " " + entry.usage, entry.help);
    return help;
}

}  // namespace playtest
