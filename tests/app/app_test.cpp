#include "engine/localization.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/fixtures.h"

namespace {

using platform::Prefs;
using App = support::EngineTest;

TEST_F(App, PreferencesKeepTheirTypesAndSurviveAKillUnlessHeld) {
    Prefs().SetInt("count", 3);
    Prefs().SetFloat("stamp", 851'000'001.f);
    Prefs().SetString("name", "Zoë");
    driver.Step();
    driver.Files().HoldGroup(true);
    Prefs().SetInt("claimed", 1);
    driver.Step();
    driver.Kill();
    EXPECT_EQ(Prefs().GetInt("count"), 3);
    EXPECT_EQ(Prefs().GetFloat("count", -1), -1);
    EXPECT_EQ(Prefs().GetFloat("stamp"), 851'000'001.f);
    EXPECT_EQ(Prefs().GetString("name"), "Zoë");
    EXPECT_FALSE(Prefs().HasKey("claimed"));
}

TEST_F(App, DamagedPreferencesWithNoSoundCopyAreSetAside) {
    driver.AllowError("cannot be read");
    driver.AllowError("set aside");
    driver.Files().Write("preferences.json", R"({"ints":{"count":)");
    driver.Kill();
    EXPECT_TRUE(Prefs().All().empty());
    EXPECT_TRUE(driver.Files().Exists("preferences.json.bad"));
}

TEST_F(App, TheChosenLanguageOutlastsTheDevicesOwn) {
    driver.device.language = "JP";
    driver.Restart();
    EXPECT_EQ(engine::GetLocalization().Current().name, "Japanese");
    EXPECT_FALSE(engine::GetLocalization().SetLanguage("Klingon"));
    engine::GetLocalization().SetLanguage("German");
    driver.Restart();
    EXPECT_EQ(engine::GetLocalization().Current().code, "DE");
}

TEST_F(App, TheDataFoldersSettingsOverrideTheDefaults) {
    EXPECT_FALSE(platform::GetSettings().Switch("offline"));
    driver.Files().Write("settings.ini", "nonsense\r\n offline = On \r\n");
    driver.Restart();
    EXPECT_TRUE(platform::GetSettings().Switch("offline"));
}

}  // namespace
