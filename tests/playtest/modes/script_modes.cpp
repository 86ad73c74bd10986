/*
 * Plays command scripts through a Driver and turns the outcome into printed lines and a pass or
 * fail result. One mode plays a single script and stops at its first fault. Another spreads a
 * folder of scripts over RunInParallel, where a script's two figures travel back as one string
 * that the caller parses and adds up.
 */
#include "app/build_info.h"
#include "engine/string_tools.h"
#include "playtest/mode.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

bool Run(const Options& options, const Parameters& parameters) {
    const std::string& file = parameters.at("SCRIPT");
    // Read outside the try, so a missing script leaves as a ScriptError and is not printed as a
    // fault.
    const std::string script = ReadScript(file);
    Driver driver(options);
    try {
        const int commands = RunScript(driver, script, file);
        fmt::print("{} commands, 0 faults\n", commands);
        return true;
    } catch (const Failure& failure) {
        fmt::print("{}\nstopped, 1 fault\n", failure.what());
        return false;
    }
}

/// Returns "SHOTS FAULTS".
std::string ShootScript(const Options& options, const fs::path& script) {
    int faults = 0;
    // As RunScript's error handler this counts what the game logs and lets the script go on; a
    // failed command still throws, which ends the script with one more fault.
    const auto report = [&faults](const std::string& fault) {
        fmt::print("{}\n", fault);
        ++faults;
    };
    Driver driver(options);
    try {
        RunScript(driver, ReadScript(script), script.filename().string(), report);
    } catch (const Failure& failure) {
        report(failure.what());
    }
    return fmt::format("{} {}", driver.shots, faults);
}

bool Gallery(Options options, const Parameters& parameters) {
    options.shotDir = parameters.at("DIR");
    options.dataDir.clear();  // every script starts from a fresh install
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(app::SourceFolder() / "tests/gallery")) {
        if (entry.path().stem().string().starts_with(parameters.at("--only"))) scripts.push_back(entry.path());
    }
    std::ranges::sort(scripts);

    int shots = 0, faults = 0;
    const auto results = RunInParallel(int(scripts.size()), [&](int i) { return ShootScript(options, scripts[i]); });
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (!results[i]) fmt::print("{} crashed\n", scripts[i].filename().string());
        // A script without a result counts as no shots and one fault: "12 0" beside a crash adds
        // up to 12 shots, 1 fault.
        const std::string figures = results[i].value_or("0 1");
        Arguments counts(figures);
        shots += counts.Int();
        faults += counts.Int();
    }
    fmt::print("{} shots, {} faults\n", shots, faults);
    // When no script matches there are no shots, and the mode fails instead of passing with
    // nothing played.
    return faults == 0 && shots > 0;
}

const Mode RUN("run", "Play a script", {{"SCRIPT", "Its file, or - for standard input"}}, Run);

const Mode GALLERY("gallery", "Picture every scene, kitchen and panel, by the scripts in tests/gallery",
                   {{"DIR", "Where the pictures go"}, {"--only", "Only the scripts whose names begin with this"}}, Gallery);

const Mode COMMANDS("commands", "List the commands of a script", {}, [](const Options&, const Parameters&) {
    fmt::print("{}", CommandHelp());
    return true;
});

}  // namespace
}  // namespace playtest
