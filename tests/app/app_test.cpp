#include <fcntl.h>
#include <sys/stat.h>

#include "app/log_file.h"
#include "engine/localization.h"
#include "platform/desktop/file_descriptor.h"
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

TEST(LogFile, AnythingButAFileInPlaceOfTheLogIsNeitherWrittenNorWaitedFor) {
    namespace fs = std::filesystem;
    const playtest::TemporaryFolder temporary;
    const fs::path& folder = temporary.Path();
    fs::create_directory(folder / "folder.log");
    fs::create_symlink(folder / "elsewhere", folder / "link.log");
    ASSERT_EQ(mkfifo((folder / "pipe.log").c_str(), S_IRUSR | S_IWUSR), 0);
    const platform::FileDescriptor reader(open((folder / "pipe.log").c_str(), O_RDONLY | O_NONBLOCK));
    for (const char* name : {"folder.log", "link.log", "pipe.log"}) {
        testing::internal::CaptureStderr();
        {
            const app::LogFile log(folder / name);
            engine::log::Info("A line");
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Playing without a log file")) << name;
    }
    char byte;
    EXPECT_LE(read(*reader, &byte, 1), 0) << "a line went down the pipe";
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

}  // namespace
