/*
 * Sets up event passes for scripts: a progress step marks the barbecue introduction as shown while
 * that event runs, and `join` takes a named pass through its start.
 */
#include "core/pref_keys.h"
#include "passes/barbecue/barbecue.h"
#include "passes/pass.h"
#include "platform/preferences.h"
#include "playtest/progress.h"
#include "playtest/script.h"

namespace playtest {
namespace {

const ProgressStep BARBECUE_INTRODUCTION([](core::LevelId) {
    if (passes::barbecue::IsRunning()) platform::Prefs().SetInt(core::pref::HAS_SHOW_BBQ_INTRO, 1);
});

const Command JOIN("join", "PASS TICKETS", "set-up: the player began event_pass, december_pass or spring_pass just now",
                   [](Driver&, Arguments& arguments) {
                       const std::string name = arguments.Word();
                       // The list holds pointers to records, which the projection follows by
                       // itself; hence the double dereference below, once for the iterator and
                       // once for the pointer.
                       const auto found = std::ranges::find(passes::ALL_PASSES, name, &passes::PassRecord::name);
                       Require(found != passes::ALL_PASSES.end(), "there is no pass called {}", name);
                       EnsureLoaded();
                       const passes::Pass pass(**found);
                       pass.Begin();
                       // The ticket count is written after these steps, so that it has the last
                       // word.
                       pass.Join();
                       pass.FinishTutorial();
                       platform::Prefs().SetInt(pass.Keys().tickets, arguments.Int());
                       WriteSaveNow();
                   });

}  // namespace
}  // namespace playtest
