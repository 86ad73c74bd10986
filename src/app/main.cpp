/*
 * Runs the desktop game from command line to exit code. `main` parses the options and hands them
 * to `Play`, which builds the platform objects, gives them to `app::App`, and lets `RunFrames`
 * loop until the world is asked to quit. All of those objects are locals of `Play`, so they go in
 * reverse order of their declaration, on a normal return and when an exception passes through to
 * the handlers in `main`. That makes the order of the declarations in `Play` part of its logic.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <optional>
#include <random>

#include "app/app.h"
#include "app/build_info.h"
#include "app/log_file.h"
#include "engine/input.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/disk_files.h"
#include "platform/desktop/display.h"
#include "platform/desktop/mixer_sound.h"
#include "platform/desktop/quit_signals.h"
#include "platform/desktop/system_clock.h"

namespace {

namespace fs = std::filesystem;
using SteadyClock = std::chrono::steady_clock;

constexpr const char* PROGRAM = "griddlerush";
constexpr const char* TITLE = "Griddle Rush";
/// After a stall the game slows down rather than leaps, so that no customer leaves unseen.
constexpr double LONGEST_STEP_SECONDS = 0.1;
// Differs from `EXIT_FAILURE`, so that a script can tell a mistyped option from a game that
// failed.
constexpr int BAD_USAGE = 2;

// The defaults hold for options that are not given. An empty `assetFolder` makes `FindAssets`
// search, and an unset `dataFolder` selects the standard folder.
struct Options {
    std::optional<std::string> dataFolder;
    std::string assetFolder;
    bool fullscreen = false;
    bool logInput = false;
};

double SecondsSince(SteadyClock::time_point then) {
    return std::chrono::duration<double>(SteadyClock::now() - then).count();
}

/// The folder asked for, or else the one beside the program, or else the one that it was built from.
fs::path FindAssets(const Options& options) {
    // A folder counts as the assets as soon as it holds `settings.ini`; nothing else in it is
    // looked at here.
    const auto holdsAssets = [](const fs::path& folder) { return fs::exists(folder / "settings.ini"); };
    fs::path folder = options.assetFolder;
    if (folder.empty()) {
        std::error_code ignored;
        // A program at /opt/game/griddlerush looks in /opt/game/assets. With the error code passed
        // in, a link that cannot be read gives an empty path instead of an exception.
        const fs::path beside = fs::read_symlink("/proc/self/exe", ignored).parent_path() / "assets";
        folder = holdsAssets(beside) ? beside : app::SourceFolder() / "assets";
    }
    // This also checks a folder that was asked for, so a mistaken `--assets` ends the start
    // instead of falling back to another folder.
    if (!holdsAssets(folder)) throw std::runtime_error("the game's assets are not in " + folder.string());
    return folder;
}

// The first handler keeps a reference to `input`, so `input` must outlive the connections made for
// `owner`.
void LogInput(engine::Input& input, engine::Entity& owner) {
    input.onAnyPress.Connect(owner, [&input](engine::Vec2 at) {
        // A press can hit nothing, in which case the target is null and the log says "nothing".
        const engine::PointerTarget* target = input.TargetAt(at);
        engine::log::Info("Press at {:.0f} {:.0f} on {}", at.x, at.y, target ? target->GetObject().name : "nothing");
    });
    input.onAnyBack.Connect(owner, [] { engine::log::Info("Back key"); });
}

void RunFrames(app::App& game, platform::Window& window, const platform::QuitSignals& signals,
               SteadyClock::time_point launch) {
    engine::World& world = game.GetWorld();
    auto lastFrame = SteadyClock::now();
    for (bool isFirst = true; !world.IsQuitRequested(); isFirst = false) {
        // Read before the events are pumped, since they may pause or resume the game. Comparing
        // both states lets the frame in which the pause begins still take its step.
        const bool wasPaused = world.IsPaused();
        window.PumpEvents(world);
        // The signal is only polled here. The loop tests for quitting at its head, so the current
        // frame is still finished.
        if (signals.IsRaised()) world.RequestQuit();
        // `lastFrame` moves on in paused frames too, so the length of a pause is not handed to the
        // game on resuming. A stall of 2.5 seconds becomes a step of 0.1.
        const double seconds = SecondsSince(std::exchange(lastFrame, SteadyClock::now()));
        // A paused game stands still, as on a phone, after one more step has written out what pausing saved.
        if (!wasPaused || !world.IsPaused()) game.Step(std::min(seconds, LONGEST_STEP_SECONDS));
        // A hidden window skips only the drawing; the game itself has already stepped.
        if (window.IsVisible()) window.Present(world.Draw());
        if (isFirst) engine::log::Info("First frame after {:.0f} ms", SecondsSince(launch) * 1000);
    }
}

void Play(const Options& options) {
    // Taken before anything is loaded, so that the time logged for the first frame includes the
    // whole start.
    const auto launch = SteadyClock::now();
    const platform::QuitSignals signals;
    platform::AssetFolder assets(FindAssets(options));
    const fs::path dataFolder =
        options.dataFolder ? fs::absolute(*options.dataFolder) : platform::StandardDataFolder(PROGRAM);
    platform::DiskFiles files(dataFolder, platform::Durability::Durable);
    // Taken before the log file and the game exist, and let go only after both are destroyed.
    const platform::DataFolderLock lock(dataFolder);
    const app::LogFile logFile(dataFolder, dataFolder / "logs" / "griddlerush.log");
    engine::log::Info("{} {} starts", TITLE, app::Version());
    // The note waits until here because the log file has to exist before it can receive it.
    if (!lock.Note().empty()) engine::log::Warning("{}", lock.Note());

    const auto window = platform::OpenWindow(assets, TITLE, options.fullscreen);
    platform::MixerSound sound(assets);
    // Missing sound is no reason to stop: the message goes to the terminal and the start
    // continues.
    if (!sound.HasDevice()) fmt::print(stderr, "{}: no sound device was found, so the game plays silent\n", PROGRAM);
    platform::SystemClock clock;
    platform::DesktopDevice device(files, app::Version());
    // Everything passed in is declared above, and so outlives the game.
    app::App game({assets, files, clock, device, sound, std::random_device()()});
    game.GetWorld().screen.pixels = window->PixelSize();
    // Declared after the game, so this owner of the input connections is destroyed before the game
    // and its input.
    engine::Entity inputLog;
    if (options.logInput) LogInput(*game.GetWorld().input, inputLog);

    RunFrames(game, *window, signals, launch);
    // Runs while the files, the device and the sound still exist. An exception from the loop skips
    // it, along with the "Clean exit" line.
    game.Quit();
    engine::log::Info("Clean exit");
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App commandLine(
        "Griddle Rush: cook fast, and keep every customer happy. Escape goes back; F11 fills the screen.", PROGRAM);
    commandLine.set_version_flag("--version", fmt::format("{} {}", TITLE, app::Version()));
    // A CLI11 validator returns the text of the complaint, or an empty text to accept the value.
    commandLine
        .add_option("--data-dir", options.dataFolder,
                    "Folder of the save, the settings and the log (default: ~/.local/share/griddlerush)")
        ->check(CLI::Validator([](const std::string& folder) { return folder.empty() ? "it names no folder" : ""; },
                               "DIR"));
    commandLine.add_option("--assets", options.assetFolder, "Folder of the game's art, sound and content");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Start on the whole screen");
    commandLine.add_flag("--log-input", options.logInput, "Write presses and the back key to the log");

    std::signal(SIGPIPE, SIG_IGN);  // a closed terminal pipe or connection must not end the game unsaved
    try {
        // Asking for help or the version also leaves `parse` by an exception, so `Play` is not
        // reached then.
        commandLine.parse(argc, argv);
        Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // `CLI::Success` is itself a `ParseError`, so it has to be caught first; otherwise
        // `--help` would be reported as bad usage.
        return commandLine.exit(helpOrVersion);
    } catch (const CLI::ParseError& mistake) {
        fmt::print(stderr, "{}: {} (see --help)\n", PROGRAM, mistake.what());
        return BAD_USAGE;
    } catch (const platform::FolderInUse& failure) {
        fmt::print(stderr, "{}: {}\n", PROGRAM, failure.what());
        // Shown in a window as well, because a player who started the game from a desktop icon
        // sees no terminal.
        platform::ShowProblem(TITLE, fmt::format("{} is already running. Play on in its window.", TITLE));
        return EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", PROGRAM, failure.what());
        return EXIT_FAILURE;
    }
}
