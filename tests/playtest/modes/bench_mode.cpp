#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "core/data/data_controller.h"
#include "core/scene_names.h"
#include "engine/scenes.h"
#include "playtest/bot/bot.h"
#include "playtest/mode.h"
#include "playtest/progress.h"
#include "playtest/stopwatch.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;
using core::Data;

constexpr core::LevelId LAST_LEVEL{17, 40};
constexpr const char* FULLEST_KITCHEN = "kitchen 2_30 3";
/// In December the home screen carries the most buttons.
constexpr const char* BUSIEST_DAY = "2026-12-26T10:00:00";
constexpr double MS = 1000;

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(std::size_t(share * double(samples.size() - 1)));
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

/// The 99th percentile of update and drawing over the frames of a script.
double FrameP99(Driver& driver, std::string_view script) {
    std::vector<double> frames;
    driver.Present();
    driver.afterFrame = [&](double update) {
        const Stopwatch drawing;
        driver.Present();
        frames.push_back((update + drawing.Seconds()) * MS);
    };
    RunScript(driver, script);
    driver.afterFrame = nullptr;
    return Percentile(frames, 0.99);
}

double SlowestFrames(Driver& driver) {
    RunCommand(driver, "home");
    const double home = FrameP99(driver, "wait 10\ndrag 300 0 -300 0\nwait 5\ndrag -300 0 300 0\nwait 5");
    RunCommand(driver, FULLEST_KITCHEN);
    return std::max(home, FrameP99(driver, "autoplay 60"));
}

double SimulationSpeed(Driver& driver) {
    RunCommand(driver, FULLEST_KITCHEN);
    const double start = engine::Time().real;
    const Stopwatch stopwatch;
    Bot(driver).PlayLevel();
    return (engine::Time().real - start) / stopwatch.Seconds();
}

/// The worst of the scenes, each with nothing in the renderer's caches: building it and drawing its first frames.
double SceneLoad(Driver& driver) {
    std::vector<std::string> commands{"scene MainMenu", "scene Zones"};
    for (const auto& restaurant : Data().Restaurants()) commands.push_back(fmt::format("kitchen {}_15 3", restaurant.id));
    double worst = 0;
    for (const std::string& command : commands) {
        driver.Resize(driver.options.width, driver.options.height);
        const Stopwatch stopwatch;
        RunCommand(driver, command);
        driver.Wait(0.15);  // the home screen builds its restaurants a moment in
        driver.Present();
        worst = std::max(worst, stopwatch.Seconds() * MS);
    }
    return worst;
}

/// The whole of the frame in which a finished game is written, on a screen that does little else.
double SaveFrame(Driver& driver) {
    RunCommand(driver, "scene Login");
    std::vector<double> saves;
    driver.afterFrame = [&saves](double update) { saves.back() = std::max(saves.back(), update * MS); };
    for (int i = 0; i < 50; ++i) {
        saves.push_back(0);
        Data().SaveData(true);
        driver.Wait(0.2);
    }
    driver.afterFrame = nullptr;
    return Percentile(saves, 0.9);
}

/// The writes and syncs of whole files and folders in a minute of the fullest kitchen, on a disk that keeps up with
/// every frame, so that no commit waits long enough to take in the next one's changes.
std::pair<double, double> DiskUsePerMinute(Driver& driver) {
    RunCommand(driver, FULLEST_KITCHEN);
    TestFiles& files = driver.Files();
    const auto count = [&files](platform::DiskStep step) { return double(files.stepsOfKind[int(step)]); };
    const double writes = count(platform::DiskStep::Write), syncs = count(platform::DiskStep::Sync);
    const double start = engine::Time().real;
    driver.afterFrame = [&files](double) { files.Flush(); };
    RunScript(driver, "autoplay 60");
    driver.afterFrame = nullptr;
    const double minutes = (engine::Time().real - start) / 60;
    return {(count(platform::DiskStep::Write) - writes) / minutes, (count(platform::DiskStep::Sync) - syncs) / minutes};
}

/// Returns the peak after the first half and after the whole of a hundred levels, drawing one frame in a hundred.
std::pair<double, double> MemoryOverLevels(Driver& driver) {
    constexpr int LEVELS = 100, FRAMES_PER_PICTURE = 100;
    driver.afterFrame = [&driver](double) {
        if (engine::Time().frame % FRAMES_PER_PICTURE == 0) driver.Present();
    };
    double halfWay = 0;
    for (int i = 0; i < LEVELS; ++i) {
        OpenKitchen(driver, {i % LAST_LEVEL.chapter + 1, i % 15 + 1});
        Bot(driver).PlayLevel();
        driver.Wait(3);
        if (i == LEVELS / 2) halfWay = PeakMegabytes();
    }
    driver.afterFrame = nullptr;
    return {halfWay, PeakMegabytes()};
}

/// Starts the real program, without a screen, and watches its log.
double FirstFrame() {
    const TemporaryFolder data;
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "griddlerush";
    const auto hasDrawn = [log = data.Path() / "logs/griddlerush.log"] {
        return fs::exists(log) && ReadScript(log).find("First frame") != std::string::npos;
    };
    const Stopwatch stopwatch;
    const pid_t child = fork();
    Require(child >= 0, "no child process could be started");
    if (child == 0) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        execl(program.c_str(), program.c_str(), "--data-dir", data.Path().c_str(), nullptr);
        _exit(EXIT_FAILURE);
    }
    constexpr double PATIENCE = 60;
    while (!hasDrawn()) {
        Require(waitpid(child, nullptr, WNOHANG) == 0, "{} did not start", program.string());
        if (stopwatch.Seconds() > PATIENCE) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            throw Failure(fmt::format("{} drew nothing in {} s", program.string(), PATIENCE));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double elapsed = stopwatch.Seconds() * MS;
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    return elapsed;
}

bool Bench(Options options, const Parameters&) {
    const auto print = [](std::string_view name, double value) { fmt::print("{} {:.1f}\n", name, value); };
    const double firstFrame = FirstFrame();
    options.now = BUSIEST_DAY;
    options.durability = platform::Durability::Durable;
    Driver driver(options);
    SetProgress(LAST_LEVEL);
    RunCommand(driver, "include join_every_event");

    print("frame_p99_ms", SlowestFrames(driver));
    print("sim_speed", SimulationSpeed(driver));
    print("first_frame_ms", firstFrame);
    print("scene_load_ms", SceneLoad(driver));
    print("save_frame_ms", SaveFrame(driver));
    const auto [writes, syncs] = DiskUsePerMinute(driver);
    print("disk_writes_per_min", writes);
    print("disk_syncs_per_min", syncs);
    const auto [halfWay, peak] = MemoryOverLevels(driver);
    print("rss_growth_mb", peak - halfWay);
    print("peak_rss_mb", peak);

    const std::vector<std::string> errors = driver.TakeErrors();
    for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
    return errors.empty();
}

const Mode BENCH("bench", "Measure frame time, loading, saving and memory", {}, Bench);

}  // namespace
}  // namespace playtest
