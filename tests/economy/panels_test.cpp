/*
 * Opens four panels in turn, presses back and checks that each is still shown just before its own
 * closing time and gone just after it.
 */
#include "economy/home_test.h"

namespace economy {
namespace {

class Panels : public HomeTest {
protected:
    // An object may still be found under its name while it is inactive or doomed, so neither state
    // counts as shown.
    bool IsShown(const char* name) const {
        return std::ranges::any_of(driver.Named(name), [](const engine::Object* panel) {
            return panel->IsActive() && !panel->IsDoomed();
        });
    }
};

TEST_F(Panels, EachGoesAwayAsLongAfterItsCloseAsItsOwnAnimationTakes) {
    struct Case {
        const char *open, *panel;
        double seconds;
    };
    const Case cases[] = {
        {"set energy 1\ntap energy", "energy_panel", 0.1},
        {"tap side_menu_button\ntap daily_reward", "daily_reward_panel", 0.3},
        {"tap lucky_spin", "lucky_spin_panel", 0.3},
        // The second restaurant teaches its kitchen first below this progress, so this one comes last.
        {"progress 2_4\nhome\nset gold 0\nopen 2\ntap tab_machines\nwait 1\ntap upgrade", "top_up_panel", 0.25},
    };
    // The two waits add up from the back key: for 0.1 seconds the panel is looked at after 0.06
    // and again after 0.14.
    constexpr double MARGIN = 0.04;
    for (const auto& [open, panel, seconds] : cases) {
        SCOPED_TRACE(panel);
        Play(fmt::format("{}\nuntil visible {}\nwait 0.5\nback", open, panel));
        Play(fmt::format("wait {}", seconds - MARGIN));
        EXPECT_TRUE(IsShown(panel)) << "gone too soon";
        Play(fmt::format("wait {}", 2 * MARGIN));
        EXPECT_FALSE(IsShown(panel)) << "still there";
        Play("home");
    }
}

}  // namespace
}  // namespace economy
