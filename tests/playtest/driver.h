#pragma once

#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "app/app.h"
#include "engine/input.h"
#include "engine/log.h"
#include "playtest/test_host.h"

namespace platform {
class OffscreenDisplay;
}

namespace playtest {

/// The game did not do what was expected of it.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> complaint, Args&&... arguments) {
    if (!holds) throw Failure(fmt::vformat(complaint, fmt::make_format_args(arguments...)));
}

struct Options {
    std::filesystem::path dataDir;  ///< empty: a fresh temporary one
    std::filesystem::path shotDir;  ///< where relative screenshot names go
    std::uint64_t seed = 1;
    int width = 1280;
    int height = 720;
    std::string now = "2026-06-15T10:00:00";
    std::string language = "EN";
    /// Folders of tests/fixtures/ that are laid over the real assets.
    std::vector<std::string> fixtures;
    std::map<std::string, std::string> settings;
    bool verbose = false;  ///< print the game's log
    platform::Durability durability = platform::Durability::Immediate;
    app::App::Start start = app::App::Start::Game;
};

/// Runs the whole game without a display, at 60 frames to the second, and plays it as a person would: every tap goes
/// through hit testing. A name is an object's name, or the end of its path ("PausePanel/close").
class Driver {
public:
    static constexpr double FRAME = 1.0 / 60;
    /// How long the driver waits for something before it gives up, in seconds.
    static constexpr double PATIENCE = 30;

    explicit Driver(Options options = {});
    ~Driver();

    // The device

    /// Quits cleanly and starts again. Changes to `options` and its fixtures take effect.
    void Restart();
    /// Starts again as after a crash: no handler gets to write anything.
    void Kill();
    /// Quits cleanly, so that a test can change files before `Launch`.
    void Shutdown();
    void Launch();
    bool IsRunning() const { return game != nullptr; }
    void Resize(int width, int height);
    app::App& Game() { return *game; }
    TestFiles& Files() { return *files; }

    // Time

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Returns whether it came true in time.
    bool StepUntil(const std::function<bool()>& condition, double timeout = PATIENCE);
    /// Fails when it does not.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what, double timeout = PATIENCE);

    // The player's hands

    /// Waits until something of that name can be tapped, and taps it.
    void Tap(std::string_view name);
    /// Takes two frames.
    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Drags the list that holds the object until the object is in its middle.
    void ScrollTo(std::string_view name);
    void Back();
    void Type(std::string text);

    // The player's eyes

    /// "Loading" for as long as that is up.
    std::string SceneName() const;
    /// Every active object of that name.
    std::vector<engine::Object*> Named(std::string_view name) const;
    bool IsVisible(std::string_view name) const;
    /// A point at which a press lands on the target and it would react; none when it is covered, off screen or off.
    std::optional<engine::Vec2> Reach(const engine::PointerTarget& target) const;
    std::optional<engine::Vec2> Reach(std::string_view name) const;
    std::vector<engine::PointerTarget*> Tappable() const;
    std::vector<std::string> TappableNames() const;
    /// Every text that is drawn on the screen, without its tags, covered or not.
    std::vector<std::string> Texts() const;
    bool ShowsText(std::string_view part) const;
    /// Draws the frame in memory.
    void Present();
    /// A PNG; the ending may be left out.
    void Shot(std::filesystem::path file);
    /// Logs an error for each picture or text key on the screen that does not exist, without drawing pixels.
    void CheckScreen();

    // The log

    /// Errors that hold this text are expected from now on.
    void AllowError(std::string part);
    bool HasLogged(std::string_view part) const;
    /// The errors that were not expected, since the last call.
    std::vector<std::string> TakeErrors();

    Options options;
    TestClock clock;
    TestDevice device;
    TestSound sound;
    int shots = 0;
    /// Runs after each frame, with the seconds that the game's step really took.
    std::function<void(double)> afterFrame;

private:
    void Hear(engine::log::Level level, const std::string& line);

    mutable std::mutex logMutex;
    std::deque<std::string> recentLines;
    std::vector<std::string> errors, allowedErrors;
    engine::log::Listener listener;

    std::optional<TemporaryFolder> temporaryData;
    std::set<std::string> checkedPictures;
    int launches = 0;
    std::unique_ptr<engine::Assets> assets;
    std::unique_ptr<TestFiles> files;
    std::unique_ptr<platform::OffscreenDisplay> display;
    std::unique_ptr<app::App> game;
};

}  // namespace playtest
