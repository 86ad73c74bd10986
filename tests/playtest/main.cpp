/*
 * Turns the command line into one run of one mode. The modes come from Mode::All(), which their
 * constructors fill, and each becomes a subcommand with its own parameters. The parser writes
 * straight into the options and maps held by main, so these must stay in place until parsing is
 * over. The exit status is 0 when the mode returns true and 1 when it returns false or throws.
 */
#include <CLI/CLI.hpp>

#include "engine/localization.h"
#include "playtest/mode.h"

namespace {

void AddSharedOptions(CLI::App& program, playtest::Options& options, std::pair<int, int>& size) {
    std::vector<std::string> languages;
    for (const auto& language : engine::LANGUAGES) languages.emplace_back(language.code);

    program.add_option("--data-dir", options.dataDir, "The data folder (default: a fresh temporary one)");
    program.add_option("--seed", options.seed, "The seed of the game's dice");
    // "1280x720" is split at the x, and each half must lie from 64 to 8192.
    program.add_option("--size", size, "The window, as WxH")->delimiter('x')->check(CLI::Range(64, 8192));
    program.add_option("--now", options.now, "The device's clock at the start")->capture_default_str();
    program.add_option("--language", options.language, "The device's language")
        ->transform(CLI::IsMember(languages, CLI::ignore_case));
    program.add_flag("--verbose", options.verbose, "Print the game's log");
    program.add_option("--fixture", options.fixtures, "A folder of tests/fixtures/ laid over the assets");
    program.add_flag(
        "--durable", [&options](std::int64_t) { options.durability = platform::Durability::Durable; },
        "Write as the game does, with a writer thread and syncs");
}

}  // namespace

int main(int count, char** arguments) {
    CLI::App program("Plays Griddle Rush without a display.");
    // Falling through lets a shared option such as --seed stand after the mode's name too.
    program.require_subcommand(1)->fallthrough();
    playtest::Options options;
    std::pair size(options.width, options.height);
    AddSharedOptions(program, options, size);

    std::map<const playtest::Mode*, playtest::Parameters> parameters;
    for (const playtest::Mode* mode : playtest::Mode::All()) {
        CLI::App* command = program.add_subcommand(mode->name, mode->help);
        for (const auto& parameter : mode->parameters) {
            // A map never moves its entries, so this reference stays valid for the parser while
            // more are added.
            std::string& value = parameters[mode][parameter.name] = parameter.fallback;
            // "--until" may be left out and keeps its fallback; a name without a dash is
            // positional and must be given.
            command->add_option(parameter.name, value, parameter.help)->required(!parameter.name.starts_with('-'));
        }
    }
    CLI11_PARSE(program, count, arguments);
    std::tie(options.width, options.height) = size;

    try {
        for (const playtest::Mode* mode : playtest::Mode::All()) {
            if (program.got_subcommand(mode->name)) return mode->run(options, parameters[mode]) ? 0 : 1;
        }
    } catch (const std::exception& failure) {
        fmt::print(stderr, "playtest: {}\n", failure.what());
    }
    return 1;
}
