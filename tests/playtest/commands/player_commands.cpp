// What a player does, and what happens to their device.

#include <fmt/ranges.h>

#include "app/build_info.h"
#include "engine/localization.h"
#include "engine/random.h"
#include "engine/scenes.h"
#include "engine/string_tools.h"
#include "platform/settings.h"
#include "playtest/script.h"

namespace playtest {
namespace {

const Command TAP("tap", "NAME | X Y", "waits until it can be tapped, and taps it",
                  [](Driver& driver, Arguments& arguments) {
                      // Reads from a copy of the arguments, so that the real ones are still whole
                      // for `Point` or `Text` below.
                      if (engine::ParseDouble(Arguments(arguments).Word())) {
                          // A number alone is still a name: `tap 7` taps the thing called "7",
                          // while `tap 120 40` taps a point. The copy skips its first word, and
                          // only if something follows is it a point.
                          if (Arguments rest = arguments; rest.Word(), !rest.AtEnd())
                              return driver.TapAt(arguments.Point());
                      }
                      driver.Tap(arguments.Text());
                  });

const Command DRAG("drag", "X Y X Y", "drags, in canvas units", [](Driver& driver, Arguments& arguments) {
    // Read into a variable first, because C++ does not fix the order in which the arguments of a
    // call are evaluated. With both reads inside the call, start and end could be swapped.
    const engine::Vec2 from = arguments.Point();
    driver.Drag(from, arguments.Point());
});

const Command SCROLL("scroll", "NAME", "drags its list until it is in the middle",
                     [](Driver& driver, Arguments& arguments) { driver.ScrollTo(arguments.Text()); });

const Command BACK("back", "", "presses the back key", [](Driver& driver, Arguments&) { driver.Back(); });

const Command TYPE("type", "TEXT", "types on the keyboard",
                   [](Driver& driver, Arguments& arguments) { driver.Type(arguments.Text()); });

const Command WAIT("wait", "SECONDS", "lets time pass",
                   [](Driver& driver, Arguments& arguments) { driver.Wait(arguments.Number()); });

const Command SHOT("shot", "FILE", "saves a screenshot",
                   [](Driver& driver, Arguments& arguments) { driver.Shot(arguments.Text()); });

const Command DUMP("dump", "", "prints the scene, what can be tapped, the texts, the save and the preferences",
                   [](Driver& driver, Arguments&) { fmt::print("{}\n", Dump(driver)); });

const Command LOOK("look", "", "prints the scene, what can be tapped and the texts", [](Driver& driver, Arguments&) {
    fmt::print("{}\n  tappable: {}\n  texts: {}\n", driver.SceneName(), fmt::join(driver.TappableNames(), " "),
               fmt::join(driver.Texts(), " | "));
});

const Command CLOCK("clock", "+SECONDS | -SECONDS | 2026-12-24T09:00:00", "moves or sets the device's clock",
                    [](Driver& driver, Arguments& arguments) {
                        // Parsed from a copy, so that a word that is not a date is still there for
                        // `Number` below.
                        if (const auto now = engine::DateTime::ParseIso(Arguments(arguments).Word())) {
                            // Takes the date off the real arguments, which the check above left
                            // untouched.
                            arguments.Word();
                            // The date is meant in the device's local time, so the offset is taken
                            // off to get UTC. With an offset of 2 hours (7200 seconds), 09:00:00
                            // sets the clock to 07:00:00 UTC.
                            return driver.clock.SetUtc(now->AddSeconds(-driver.clock.utcOffset));
                        }
                        driver.clock.Advance(arguments.Number());
                    });

const Command ZONE("timezone", "HOURS", "sets the device's offset from UTC", [](Driver& driver, Arguments& arguments) {
    // Hours may be fractions: 5.5 gives 19800 seconds. Only the offset is written here, and a
    // later `clock` with a date uses it, so a script that needs both sets the zone first.
    driver.clock.utcOffset = int(arguments.Number() * 3600);
});

const Command OFFLINE("offline", "", "cuts the network",
                      [](Driver& driver, Arguments&) { driver.device.online = false; });

const Command ONLINE("online", "", "restores it", [](Driver& driver, Arguments&) { driver.device.online = true; });

const Command DISK_FULL("disk full", "", "fails every change of the data folder, as a full disk would",
                        [](Driver& driver, Arguments&) {
                            // Allowed before the files freeze, so that the very first failed write
                            // is already expected.
                            driver.AllowError("Cannot write");  // the log is to say so
                            driver.Files().frozen = true;
                        });

// Lifts only the freeze; the allowance for the error in the log is not taken back here.
const Command DISK_FREED("disk freed", "", "lets the changes through again",
                         [](Driver& driver, Arguments&) { driver.Files().frozen = false; });

const Command MINIMISE("minimise", "SECONDS", "leaves the game for a while, during which no frame runs",
                       [](Driver& driver, Arguments& arguments) {
                           // The clock moves while the world is paused, so the time away passes in
                           // a single jump. `Wait` would not do here, as the command promises that
                           // no frame runs meanwhile. The step at the end runs the first frame
                           // after the return.
                           driver.Game().GetWorld().SetPaused(true);
                           driver.clock.Advance(arguments.Number());
                           driver.Game().GetWorld().SetPaused(false);
                           driver.Step();
                       });

const Command RESTART("restart", "", "quits cleanly and starts again",
                      [](Driver& driver, Arguments&) { driver.Restart(); });

const Command KILL("kill", "", "starts again with no quit handlers", [](Driver& driver, Arguments&) { driver.Kill(); });

const Command SIZE("size", "WIDTH HEIGHT", "resizes the window", [](Driver& driver, Arguments& arguments) {
    // Read before the call for the same reason as in `drag`: the two reads must happen in order.
    const int width = arguments.Int();
    driver.Resize(width, arguments.Int());
    driver.Step();
});

const Command FIXTURE("fixture", "NAME", "set-up: restarts with tests/fixtures/NAME laid over the assets",
                      [](Driver& driver, Arguments& arguments) {
                          // The name joins the driver's options and nothing here removes it, so it
                          // holds for later restarts too, and several fixtures add up in the order
                          // given. The restart comes after it, as the command has to start the
                          // game with the new list.
                          driver.options.fixtures.push_back(arguments.Word());
                          driver.Restart();
                      });

const Command SETTING("setting", "NAME VALUE", "set-up: changes a setting, for later starts too",
                      [](Driver& driver, Arguments& arguments) {
                          const std::string name = arguments.Word();
                          // The inner assignment keeps the value in the driver's options for later
                          // starts, and its result goes on to the settings of the running game.
                          platform::GetSettings().Set(name, driver.options.settings[name] = arguments.Text());
                      });

const Command ROLL("roll", "N", "set-up: the next random whole number that can be N is N",
                   [](Driver&, Arguments& arguments) { engine::Random().Force(arguments.Int()); });

const Command LOAD_SCENE("scene", "NAME", "set-up: loads a scene directly", [](Driver& driver, Arguments& arguments) {
    engine::GetScenes().Load(arguments.Word());
    // Gives the game a frame to act on the request before the next command looks at the scene.
    driver.Step();
});

const Command REPEAT("repeat", "N COMMAND", "runs a command N times", [](Driver& driver, Arguments& arguments) {
    const int times = arguments.Int();
    // The rest of the line is kept as text, because reading arguments uses them up; `RunCommand`
    // gets the whole line afresh each time. So `repeat 3 wait 1` runs `wait 1` three times, and a
    // count of 0 or less runs nothing. An exception from one run ends the repetition.
    const std::string line = arguments.Raw();
    for (int i = 0; i < times; ++i) RunCommand(driver, line);
});

const Command INCLUDE("include", "NAME", "runs tests/journeys/steps/NAME.txt",
                      [](Driver& driver, Arguments& arguments) {
                          // Used twice: to find the file, so that `login` means login.txt in the
                          // steps folder of the source tree, and as the name handed to `RunScript`
                          // along with the text.
                          const std::string name = arguments.Word();
                          RunScript(driver, ReadScript(app::SourceFolder() / "tests/journeys/steps" / (name + ".txt")),
                                    name);
                      });

}  // namespace
}  // namespace playtest
