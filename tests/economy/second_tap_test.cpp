/*
 * Taps a button twice at the same place and checks that the second tap neither pays, charges nor
 * opens anything more. The payment cases go on to press back, kill the game and start it again
 * before reading the balance, so a payment repeated at any of these steps shows up as well. The
 * cases of a test share one game.
 */
#include "economy/home_test.h"
#include "ui/pointing.h"

namespace economy {
namespace {

class SecondTap : public HomeTest {
protected:
    void DoubleTap(const char* name) {
        Play(fmt::format("until tappable {}\nwait 0.5", name));
        // The place is worked out before the first tap, because that tap may move or remove the
        // button; the second then lands where it was.
        const engine::Vec2 place = ui::TapRect(*driver.Named(name).at(0)).Centre();
        driver.TapAt(place);
        driver.TapAt(place);
    }
};

TEST_F(SecondTap, NeitherItNorTheBackKeyNorAKillPaysOrChargesAgain) {
    struct Case {
        const char *before, *button, *after;
    };
    // Rubies and item.102000 are set before each case that checks them, as earlier cases leave
    // their own amounts behind. One energy_refill takes 40 of the 100 rubies; a second charge
    // would leave 20 instead of 60.
    const Case cases[] = {
        {"set ruby 100\nset energy 1\ntap energy", "energy_refill", "ruby 60"},
        {"tap side_menu_button\ntap daily_reward", "daily_claim", "gold 100"},
        {"set ruby 0\npref days_passed_monthly 30\ntap side_menu_button\ntap daily_reward", "milestone_30", "ruby 40"},
        {"set item.102000 0\ntap ice_cream", "ice_cream_claim_tutorial", "item.102000 5"},
        {"set ruby 900\ntap ice_cream", "ice_cream_upgrade", "ruby 750"},
        {"set ruby 0\ntap ruby_counter\ntap buy_rubies_2", "store_buy", "ruby 100"},
        {"set ruby 0\npref days_passed_vip 1\npref last_vip_login 20260615\ntap shop\nscroll vip_tile", "vip_claim",
         "ruby 20"},
    };
    for (const auto& [before, button, after] : cases) {
        SCOPED_TRACE(button);
        Play(before);
        DoubleTap(button);
        Play(fmt::format("back\nwait 1\nkill\nhome\nexpect {}", after));
    }
}

TEST_F(SecondTap, OpensNoSecondWindow) {
    const std::pair<const char*, const char*> cases[] = {{"video_track", "video_track_panel"},
                                                         {"ice_cream", "ice_cream_panel"},
                                                         {"energy", "energy_panel"},
                                                         {"daily_offer", "daily_offer_panel"},
                                                         {"sale_pack", "sale_panel"}};
    // The truck's first visit shows its lessons, which only their own taps end.
    Play("set energy 1\ntap ice_cream\ntap ice_cream_claim_tutorial\ntap ice_cream_upgrade_tutorial\nhome");
    for (const auto& [button, panel] : cases) {
        DoubleTap(button);
        Play("wait 0.1");
        // The exact count matters here: a mere check that the panel is visible would also pass
        // with two of them.
        EXPECT_EQ(driver.Named(panel).size(), 1) << button;
        Play("home");
    }
}

}  // namespace
}  // namespace economy
