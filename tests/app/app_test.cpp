/*
 * Checks what the game keeps on disk and how it copes when that is damaged or blocked. The App
 * tests plant files or values through the driver, then kill or restart the game and read them back
 * through the public accessors. The LogFile tests need no running game: they open a log in a
 * temporary folder and look at what is left there.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include "app/log_file.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "platform/desktop/file_descriptor.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/fixtures.h"

namespace {

using platform::Prefs;
using App = support::EngineTest;

TEST_F(App, PreferencesKeepTheirTypesAndSurviveAKillUnlessHeld) {
    Prefs().SetInt("count", 3);
    // A float cannot hold this number exactly and stores 851,000,000. The check below uses the
    // same literal, so it asks for the same float back after the trip through the file.
    Prefs().SetFloat("stamp", 851'000'001.f);
    Prefs().SetString("name", "Zoë");
    driver.Step();
    // From here on writes are held, so "claimed" is set but must be gone after the kill.
    driver.Files().HoldGroup(true);
    Prefs().SetInt("claimed", 1);
    driver.Step();
    driver.Kill();
    EXPECT_EQ(Prefs().GetInt("count"), 3);
    // "count" was stored as an int, so asking for a float yields the fallback.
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
    // An unknown name must be refused. The later choice of German then has to win over the device,
    // which still says JP.
    EXPECT_FALSE(engine::GetLocalization().SetLanguage("Klingon"));
    engine::GetLocalization().SetLanguage("German");
    driver.Restart();
    EXPECT_EQ(engine::GetLocalization().Current().code, "DE");
}

TEST_F(App, TheDataFoldersSettingsOverrideTheDefaults) {
    EXPECT_FALSE(platform::GetSettings().Switch("offline"));
    // A line without "=", stray spaces, Windows line ends and a capital in "On" must not keep the
    // setting from being read.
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
    // With a reader present, a writer could open the pipe and its line would be caught below.
    // O_NONBLOCK lets this open return although nobody writes yet.
    const platform::FileDescriptor reader(open((folder / "pipe.log").c_str(), O_RDONLY | O_NONBLOCK));
    for (const char* name : {"folder.log", "link.log", "pipe.log"}) {
        testing::internal::CaptureStderr();
        {
            const app::LogFile log(folder, folder / name);
            engine::log::Info("A line");
        }
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("Playing without a log file")) << name;
    }
    char byte;
    // 0 means that no writer has the pipe open and -1 that it is empty; 1 would be a byte of the
    // log.
    EXPECT_LE(read(*reader, &byte, 1), 0) << "a line went down the pipe";
    EXPECT_FALSE(fs::exists(folder / "elsewhere"));
}

/// Where the older files' places hold folders that no rename may replace, the full log is emptied instead, so that it
/// stays within its cap.
TEST(LogFile, ALogThatCannotBeMovedAsideStartsAgainInItsOwnPlace) {
    namespace fs = std::filesystem;
    const playtest::TemporaryFolder temporary;
    const fs::path& folder = temporary.Path();
    for (const char* older : {"griddlerush.1.log", "griddlerush.2.log"})
        fs::create_directories(folder / older / "kept");
    const std::string line(64 << 10, 'x');
    {
        const app::LogFile log(folder, folder / "griddlerush.log");
        // 40 lines of 64 KiB make 2.5 MiB against a cap of 1 MiB, so the log has to start again at
        // least twice.
        for (int i = 0; i < 40; ++i) engine::log::Info("{} {}", i, line);
    }
    EXPECT_LE(fs::file_size(folder / "griddlerush.log"), 1U << 20);
    EXPECT_GT(fs::file_size(folder / "griddlerush.log"), 0U);
}

TEST_F(App, ASettingsFileOfMistakesCostsAFewWarningsAndNoDefault) {
    std::string file = "ofline = true\noffline = maybe\nbackend_login_retry = lots\n";
    // Adds 400,000 faulty lines, about 8 MB, to push the last setting out of reach.
    for (int i = 0; i < 200'000; ++i) file += fmt::format("nonsense {}\nnot_a_setting_{} = 1\n", i, i);
    file += "stand_in_ads = no_fill\n";  // past the part that is read
    driver.Files().Write("settings.ini", file);
    std::vector<std::string> warnings;
    const engine::log::Listener listener([&warnings](engine::log::Level level, const std::string& line) {
        if (level == engine::log::Level::Warning) warnings.push_back(line);
    });
    driver.Restart();

    const platform::Settings& settings = platform::GetSettings();
    // Repeated reads must give the default each time without repeating the warning, which the
    // count of exactly 1 below confirms.
    for (int read = 0; read < 3; ++read) {
        EXPECT_FALSE(settings.Switch("offline"));
        EXPECT_EQ(settings.Number("backend_login_retry"), 3);
    }
    EXPECT_EQ(settings.Text("stand_in_ads"), "ok");
    EXPECT_LE(warnings.size(), 20u);
    for (const char* mistake : {"longer than", "\"ofline\"", "\"offline\" is not true or false",
                                "\"backend_login_retry\" is not a whole number", "is not \"name = value\""}) {
        EXPECT_EQ(
            std::ranges::count_if(warnings, [&](const std::string& line) { return line.find(mistake) != line.npos; }),
            1)
            << mistake;
    }
}

}  // namespace
