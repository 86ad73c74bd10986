#include "core/data/data_controller.h"
#include "playtest/test_host.h"
#include "support/fixtures.h"

namespace {

/// Two data folders that share one cloud folder, played in turn: two devices of one player.
class TwoDevices : public support::AppTest {
protected:
    void SetUp() override {
        driver.options.settings["cloud_folder"] = (folders.Path() / "cloud").string();
        driver.options.dataDir = folders.Path() / "phone";
        driver.Restart();
    }

    void Use(const char* device) {
        driver.Shutdown();
        driver.options.dataDir = folders.Path() / device;
        driver.Launch();
    }

    playtest::TemporaryFolder folders;
};

TEST_F(TwoDevices, TheStaleOneTakesTheNewerOnesProgressInsteadOfPushingOverIt) {
    // The phone logs in, and starts a level, which pushes.
    Play("progress 1_6\nhome\ninclude open_settings\ntap log_in\nuntil scene Loading\nhome");
    Play("open 1\ninclude start_selected_level\nrestart");

    // The tablet takes that over, and wins two more stars.
    Use("tablet");
    Play("tap login_social\ntap with_social\nuntil scene MainMenu\nhome\nexpect stars.1_6 1");
    Play("open 1\ninclude win_selected_level\nhome\nopen 1\ninclude win_selected_level\nexpect stars.1_7 2");
    const int tabletGold = core::Data().Gold();

    // Back on the phone, the home screen brings the tablet's progress before anything is pushed over it.
    Use("phone");
    Play("tap play\nuntil stars.1_7 2\nwait 2\nhome\nexpect pref LOGIN_TYPE 1\nexpect not visible account_choice");
    EXPECT_EQ(core::Data().Gold(), tabletGold);
    Play("open 1\ninclude win_selected_level\nwait 3");
    const int phoneGold = core::Data().Gold();
    EXPECT_GT(phoneGold, tabletGold);

    Use("new_phone");
    Play("tap login_social\ntap with_social\nuntil scene MainMenu\nhome\nexpect stars.1_7 2");
    EXPECT_EQ(core::Data().Gold(), phoneGold);
}

}  // namespace
