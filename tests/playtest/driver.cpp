/*
 * Runs the app on a simulated clock and steers it through its input system. `Launch` builds
 * assets, files and the app; `Step` then moves the clock and the game on together, and the waits,
 * taps and drags here all pass through it. Names are resolved to objects by `Named` and to a
 * pressable point by `Reach`, which asks the game's own hit testing. Log lines arrive in `Hear`
 * and are kept until `TakeErrors` collects the errors. Between `Shutdown` and `Launch` there is no
 * game, so nothing that steps, looks or taps may be called.
 */
#include "playtest/driver.h"

#include <fmt/ranges.h>

#include "app/build_info.h"
#include "engine/draw_list.h"
#include "engine/scenes.h"
#include "engine/scroll_view.h"
#include "engine/string_tools.h"
#include "platform/desktop/asset_folder.h"
#include "platform/desktop/display.h"
#include "playtest/stopwatch.h"

namespace playtest {

using namespace engine;

namespace {

// Older lines drop out beyond this number, and `HasLogged` can no longer find them.
constexpr std::size_t REMEMBERED_LINES = 2000;

// Matches a path from its end. For "PausePanel/close" the object must be called "close" and some
// ancestor, not necessarily the parent, "PausePanel". Each further part is sought above the
// ancestor that matched, and if that fails the next ancestor is tried.
bool IsCalled(const Object& object, std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return object.name == name;
    if (object.name != name.substr(slash + 1)) return false;
    for (const Object* above = object.Parent(); above; above = above->Parent()) {
        if (IsCalled(*above, name.substr(0, slash))) return true;
    }
    return false;
}

void Collect(const std::vector<Object*>& objects, std::string_view name, std::vector<Object*>& found) {
    for (Object* object : objects) {
        // Skipping here also skips everything beneath the object, so the active children of an
        // inactive parent are not found.
        if (!object->IsActive() || object->IsDoomed()) continue;
        if (IsCalled(*object, name)) found.push_back(object);
        Collect(object->Children(), name, found);
    }
}

bool IsOnScreen(const Object& object) {
    // The margin of 1 keeps an object without any size of its own from counting as empty.
    Rect visible = object.WorldRect().Grown(1).Intersection(Screen().Bounds());
    for (const Object* link = &object; link; link = link->Parent()) {
        // A single fully transparent link hides everything beneath it, so the whole chain up to
        // the root is checked.
        if (link->alpha * link->pose.alpha <= 0) return false;
        if (link->clipsChildren) visible = visible.Intersection(link->WorldRect());
    }
    // A transform without an inverse has collapsed, as at scale 0, and shows nothing.
    return !visible.IsEmpty() && object.WorldTransform().Inverse();
}

}  // namespace

// The listener may call `Hear` as soon as it exists. The mutex, the line lists and `options` are
// declared before it in the class, so they are built earlier and destroyed later; keep that order.
Driver::Driver(Options given)
    : options(std::move(given)), listener([this](log::Level level, const std::string& line) { Hear(level, line); }) {
    const auto now = DateTime::ParseIso(options.now);
    if (!now) throw std::invalid_argument("not a date and time: " + options.now);
    clock.SetUtc(*now);
    device.version = app::Version();
    device.language = options.language;
    // The path is written back into `options`, so `Restart` and `Kill` find the same saved data.
    // The folder lasts as long as the driver.
    if (options.dataDir.empty()) options.dataDir = temporaryData.emplace().Path();
    std::filesystem::create_directories(options.dataDir);
    Launch();
}

Driver::~Driver() {
    Shutdown();
}

// The previous game has to be gone by now, because the assets and files it was given are replaced
// here.
void Driver::Launch() {
    std::vector<std::filesystem::path> roots{app::SourceFolder() / "assets"};
    for (const std::string& fixture : options.fixtures) {
        // Each fixture goes to the front, so later ones take precedence: "a", "b" gives b, a,
        // assets.
        roots.insert(roots.begin(), app::SourceFolder() / "tests/fixtures" / fixture);
        Require(is_directory(roots.front()), "there is no fixture \"{}\"", fixture);
    }
    display.reset();
    assets = std::make_unique<platform::AssetFolder>(std::move(roots));
    files = std::make_unique<TestFiles>(options.dataDir, options.durability);
    sound.StopMusic();
    // Each launch gets its own seed, yet a run can be repeated: seed 1 gives 1, then 7920, then
    // 15839.
    const app::Host host{*assets, *files, clock, device, sound, options.seed + 7919 * launches++, options.settings};
    game = std::make_unique<app::App>(host, options.start);
    Resize(options.width, options.height);
    Step();
}

void Driver::Shutdown() {
    if (game) game->Quit();
    game.reset();
}

void Driver::Restart() {
    Shutdown();
    Launch();
}

void Driver::Kill() {
    // Freezing comes first, so that nothing the game does while it is torn down reaches the disk.
    // `Launch` makes new, unfrozen files.
    files->frozen = true;
    const auto errorsBefore = errors;
    game.reset();
    errors = errorsBefore;  // a dead process does not complain that it cannot write
    Launch();
}

void Driver::Resize(int width, int height) {
    // The size is kept in `options` so that the next launch starts with it.
    options.width = width;
    options.height = height;
    game->GetWorld().screen.pixels = {float(width), float(height)};
    // The display was opened at the old size; `Present` opens another when it is needed.
    display.reset();
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so the game's step already sees the new time.
        clock.Advance(FRAME);
        const Stopwatch stopwatch;
        game->Step(FRAME);
        if (afterFrame) afterFrame(stopwatch.Seconds());
    }
}

void Driver::Wait(double seconds) {
    // Whole seconds are stepped in blocks with a flush after each: 2.5 s is 150 frames, run as 60,
    // 60 and 30, with two flushes. The 1e-6 below stops a rounding error from adding a frame.
    constexpr int SECOND = 60;
    // The frames run faster than the disk, which keeps pace with real time: whatever it was given a second ago is
    // written by now.
    for (int frames = int(std::ceil(seconds / FRAME - 1e-6)); frames > 0; frames -= SECOND) {
        Step(std::min(frames, SECOND));
        if (frames >= SECOND) files->Flush();
    }
}

bool Driver::StepUntil(const std::function<bool()>& condition, double timeout) {
    // The condition is tested before the first frame and again after the last, so one that already
    // holds costs no time.
    for (double waited = 0; !condition(); waited += FRAME) {
        if (waited >= timeout) return false;
        Step();
    }
    return true;
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, double timeout) {
    Require(StepUntil(condition, timeout), "waited {} s in vain for {}", timeout, what);
}

void Driver::Tap(std::string_view name) {
    std::optional<Vec2> point;
    // The condition stores the point as it succeeds, and no frame runs between that and the press,
    // so the point is still current.
    if (!StepUntil([&] { return (point = Reach(name)).has_value(); })) {
        throw Failure(fmt::format("\"{}\" is {}; in {} one can tap: {}", name,
                                  Named(name).empty() ? "not there" : "covered, off or out of sight", SceneName(),
                                  fmt::join(TappableNames(), " ")));
    }
    TapAt(*point);
}

void Driver::TapAt(Vec2 point) {
    if (options.verbose) {
        const PointerTarget* target = GetInput().TargetAt(point);
        fmt::print(stderr, "  tap: {}\n", target ? target->GetObject().name : "nothing");
    }
    GetInput().Press(point);
    // The frame between press and release lets the game see the finger down.
    Step();
    GetInput().Release(point);
    Step();
}

void Driver::Drag(Vec2 from, Vec2 to) {
    constexpr int MOVES = 15, REST = 12;  // the finger rests before it lifts, so nothing is flung
    GetInput().Press(from);
    // The last of the 15 moves lands exactly on `to`. With the rest and the release a drag takes
    // 28 frames.
    for (int i = 1; i <= MOVES; ++i) {
        Step();
        GetInput().Move(Lerp(from, to, float(i) / MOVES));
    }
    Step(REST);
    GetInput().Release(to);
    Step();
}

void Driver::ScrollTo(std::string_view name) {
    constexpr int MAX_DRAGS = 80;
    constexpr float CLOSE_ENOUGH = 40;
    WaitUntil([&] { return !Named(name).empty(); }, name);
    // Of several matches the last is taken. The `Ref` notices if the object is destroyed during a
    // drag, which ends the loop below.
    const Ref<Object> item = Named(name).back();
    const Ref<ScrollView> list = item->GetInParents<ScrollView>();
    Require(bool(list), "\"{}\" is not in a list", name);
    for (int drags = 0; drags < MAX_DRAGS && item; ++drags) {
        // The distance is measured anew before each drag, since the list may not have moved by the
        // full length of the last one.
        const float missing = list->OffsetOf(*item) - list->Offset();
        if (std::abs(missing) < CLOSE_ENOUGH) return;
        const Rect view = list->GetObject().WorldRect().Intersection(Screen().Bounds());
        const bool across = list->GetAxis() == Axis::Horizontal;
        const float reach = (across ? view.Size().x : view.Size().y) * 0.6f;
        // One drag covers at most 0.6 of the visible length: in a view 600 high, 700 missing
        // becomes 360 and then 340, if the list follows exactly.
        const float travel = std::clamp(missing, -reach, reach);
        Drag(view.Centre(), view.Centre() + (across ? Vec2{-travel, 0} : Vec2{0, travel}));
    }
    throw Failure(fmt::format("the list does not scroll to \"{}\"", name));
}

void Driver::Back() {
    GetInput().Back();
    Step();
}

void Driver::Type(std::string text) {
    GetInput().Type(std::move(text));
    Step();
}

std::string Driver::SceneName() const {
    return GetScenes().IsLoaded("Loading") ? "Loading" : GetScenes().Active().Name();
}

std::vector<Object*> Driver::Named(std::string_view name) const {
    std::vector<Object*> found;
    for (const Scene* scene : GetScenes().Loaded()) Collect(scene->Roots(), name, found);
    return found;
}

bool Driver::IsVisible(std::string_view name) const {
    return std::ranges::any_of(Named(name), [](const Object* object) { return IsOnScreen(*object); });
}

std::optional<Vec2> Driver::Reach(const PointerTarget& target) const {
    constexpr Vec2 SPOTS[] = {{0, 0}, {0, 0.3f}, {0, -0.3f}, {-0.3f, 0}, {0.3f, 0}, {-0.4f, -0.4f}, {0.4f, 0.4f}};
    if (!target.IsTappable()) return std::nullopt;
    const Affine transform = target.GetObject().WorldTransform();
    // Spots are fractions of the target's size from its centre, which is tried first. The others
    // let a partly covered button still be tapped.
    for (const Vec2 spot : SPOTS) {
        const Vec2 point = transform(target.Area().Centre() + target.Area().Size() * spot);
        // The hit must be this very target; another one on top of it, even its own child, counts
        // as cover.
        if (Screen().Bounds().Contains(point) && GetInput().TargetAt(point) == &target) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> Driver::Reach(std::string_view name) const {
    for (const Object* object : Named(name)) {
        for (const auto& component : object->Components()) {
            const auto* target = dynamic_cast<const PointerTarget*>(component.get());
            // An object that cannot be reached does not end the search, so a covered one gives way
            // to a reachable namesake.
            if (const auto point = target ? Reach(*target) : std::nullopt) return point;
        }
    }
    return std::nullopt;
}

std::vector<PointerTarget*> Driver::Tappable() const {
    std::vector<PointerTarget*> targets = FindAll<PointerTarget>();
    std::erase_if(targets, [this](const PointerTarget* target) { return !Reach(*target); });
    return targets;
}

std::vector<std::string> Driver::TappableNames() const {
    std::vector<std::string> names;
    for (const PointerTarget* target : Tappable()) names.push_back(target->GetObject().name);
    return names;
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const DrawCommand& command : game->GetWorld().Draw().commands) {
        const auto* text = std::get_if<TextShape>(&command.shape);
        // A text counts by its origin alone, which must lie inside the clip. Tags are stripped, so
        // a phrase is found even where a colour tag splits it.
        if (text && command.clip.Contains(command.transform.offset)) texts.push_back(StripTags(text->text));
    }
    return texts;
}

bool Driver::ShowsText(std::string_view part) const {
    return std::ranges::any_of(Texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
}

void Driver::Present() {
    // Opened on first use, so a run without screenshots needs no display.
    if (!display) display = platform::OpenOffscreenDisplay(*assets, options.width, options.height);
    const DrawList frame = game->GetWorld().Draw();
    display->Present(frame);
}

void Driver::Shot(std::filesystem::path file) {
    // The ending is appended, not swapped: "v1.2" becomes "v1.2.png".
    if (file.extension() != ".png") file += ".png";
    // An absolute path replaces `shotDir` altogether, as `/` does for paths.
    file = options.shotDir / file;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    Present();
    Require(display->SavePng(file), "{} could not be written", file.string());
    ++shots;
}

void Driver::CheckScreen() {
    for (const DrawCommand& command : game->GetWorld().Draw().commands) {
        const auto* picture = std::get_if<PictureShape>(&command.shape);
        // A name enters the set at its first check, so each missing picture is reported once per
        // driver, even across restarts.
        if (!picture || picture->bitmap || !checkedPictures.insert(picture->name).second) continue;
        if (!assets->Exists("art/" + picture->name + ".svg")) log::Error("There is no picture \"{}\"", picture->name);
    }
}

void Driver::Hear(log::Level level, const std::string& line) {
    // Lines may come from other threads, so the lists are guarded here and wherever they are
    // searched or taken.
    const std::scoped_lock lock(logMutex);
    if (options.verbose) fmt::print(stderr, "  log: {}\n", line);
    recentLines.push_back(line);
    if (recentLines.size() > REMEMBERED_LINES) recentLines.pop_front();
    // A repeated error is kept once until it is taken.
    if (level == log::Level::Error && std::ranges::find(errors, line) == errors.end()) errors.push_back(line);
}

void Driver::AllowError(std::string part) {
    const std::scoped_lock lock(logMutex);
    allowedErrors.push_back(std::move(part));
}

bool Driver::HasLogged(std::string_view part) const {
    const std::scoped_lock lock(logMutex);
    return std::ranges::any_of(recentLines, [part](const std::string& line) { return line.find(part) != line.npos; });
}

std::vector<std::string> Driver::TakeErrors() {
    const std::scoped_lock lock(logMutex);
    // Filtering happens at collection, so `AllowError` also covers errors logged before it was
    // called.
    std::erase_if(errors, [this](const std::string& error) {
        return std::ranges::any_of(allowedErrors,
                                   [&](const std::string& part) { return error.find(part) != error.npos; });
    });
    return std::exchange(errors, {});
}

}  // namespace playtest
