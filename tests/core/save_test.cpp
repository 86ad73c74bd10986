#include <fstream>
#include <nlohmann/json.hpp>

#include "core/account/database_controller.h"
#include "core/data/event_data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/pref_keys.h"
#include "core_test.h"

namespace core {
namespace {

using engine::json::Json;
using platform::EncodeStringRecord;
using platform::Prefs;
using testing::HasSubstr;

class Save : public CoreTest {
protected:
    /// Puts the file there as an earlier version of the game, which kept no second copies, would have left it.
    void RelaunchWith(const char* file, const std::string& bytes) {
        driver.Shutdown();
        remove(driver.Files().Root() / platform::DiskFiles::COMMIT_RECORD);
        remove(driver.Files().Root() / (std::string(file) + ".bak"));
        Overwrite(file, bytes);
        LaunchUnloaded();
    }

    /// Changes the file behind the game's back, as a failing disk would.
    void Overwrite(const std::string& file, const std::string& bytes) {
        std::ofstream(driver.Files().Root() / file, std::ios::binary | std::ios::trunc) << bytes;
    }

    /// Makes writes of that one file fail, or work again, by putting a folder where it is first written.
    void Obstruct(const std::string& file, bool obstructed = true) {
        driver.AllowError("Cannot write");
        const auto path = driver.Files().Root() / (file + ".writing");
        obstructed ? create_directory(path) : remove(path);
    }

    static void Claim() {
        Prefs().SetInt("claimed", 1);
        Data().SetRuby(50);
        Data().SaveData(true);
    }
};

TEST_F(Save, FirstRunOpensTheTutorialAndTheNextTheHomeScreen) {
    Relaunch();
    ASSERT_TRUE(Data().LoadData());
    WaitForScene(scene::FIRST_TUTORIAL);
    EXPECT_EQ(Data().currentChapter, 1);
    EXPECT_EQ(LevelDataController::Instance().currentLevel->id, 1);
    EXPECT_EQ(Prefs().GetInt(pref::MYSTERY_BOX_1_2), 1);

    Relaunch();
    ASSERT_TRUE(Data().LoadData());
    WaitForScene(scene::MAIN_MENU);
    Play("expect gold 0\nexpect ruby 0\nexpect energy 5");
}

TEST_F(Save, FileKeepsItsKeyOrderAndExactValues) {
    Data().SetUserIapValue(5.99f);
    playtest::WriteSaveNow();
    const std::string text = SavedText();
    EXPECT_THAT(text, testing::StartsWith(R"({"xp":0,"gold":0,"ruby":0,"energy":5,"rank":0,"energyTimeStamp":)"));
    EXPECT_THAT(text, HasSubstr(R"("gameResultRecords":[-1,-1,-1,-1,-1],"adsRewardRecords":[0,0,0,0,0],)"));
    EXPECT_THAT(text, HasSubstr(R"("levelStates":[{"chapterId":1,"id":1,"level":0},{"chapterId":1,"id":2,)"));
    EXPECT_THAT(text,
                HasSubstr(fmt::format(R"("userID":"","SaveTime":{},"IapDaily":)", driver.clock.LocalNow().ticks)));
    EXPECT_EQ(Saved().levelStates.size(), 565u);
    EXPECT_EQ(engine::json::Write(Saved()), text);
}

TEST_F(Save, RequestIsWrittenAfterItsDelayEvenInAFrozenGame) {
    driver.Wait(0.2);
    engine::Time().scale = 0;
    Data().SaveData(false);
    driver.Wait(0.05);
    Data().SetRuby(7);
    EXPECT_EQ(Saved().ruby, 0);
    driver.Wait(0.1);
    EXPECT_EQ(Saved().ruby, 7);
}

TEST_F(Save, QuitWritesWhatWasRequestedAndNothingElse) {
    Data().SetRuby(7);
    Data().SaveData(false);
    Relaunch();
    Play("expect ruby 7");

    Data().SetRuby(99);
    Relaunch();
    Play("expect ruby 7");
}

TEST_F(Save, ClaimedFlagNeverLandsWithoutItsReward) {
    for (int frames = 0; frames < 10; ++frames) {
        Play("pref claimed 0\nset ruby 0");
        Claim();
        driver.Step(frames);
        driver.Kill();
        Enter();
        EXPECT_EQ(Prefs().GetInt("claimed") == 1, Data().Ruby() == 50) << "killed after " << frames << " frames";
    }
    EXPECT_EQ(Data().Ruby(), 50);
}

TEST_F(Save, ClaimedFlagStaysOffTheDiskWhileTheSaveCannotBeWritten) {
    Play("set ruby 0");
    Obstruct(DataController::FILE_NAME);
    Claim();
    driver.Wait(0.5);
    Prefs().SetInt("unrelated", 1);
    Play("wait 0.1\nrestart\nexpect ruby 0\nexpect pref claimed 0");
}

TEST_F(Save, QuitMakesUpForAFailedWriteOfEitherFile) {
    for (const char* file : {DataController::FILE_NAME, "preferences.json"}) {
        SCOPED_TRACE(file);
        Play("pref claimed 0\nset ruby 0");
        Obstruct(file);
        Claim();
        driver.Wait(0.5);
        Obstruct(file, false);
        Play("restart\nexpect ruby 50\nexpect pref claimed 1");
    }
}

TEST_F(Save, RewardPaidByAClosingScreenSurvivesTheQuit) {
    struct Payer : engine::Component {
        void OnDestroy() override { Claim(); }
    };
    engine::CreateObject("payer").Add<Payer>();
    Play("restart\nexpect ruby 50\nexpect pref claimed 1");
}

TEST_F(Save, ReloadKeepsTheRunsProgressWhenTheFilesAreBehindOrGone) {
    Play("set ruby 0");
    for (const char* file : {DataController::FILE_NAME, EventDataController::FILE_NAME}) Obstruct(file);
    Claim();
    EventDataController::Instance().SetLevelState(51, 1, 1);
    ASSERT_TRUE(Data().LoadData());
    Play("expect ruby 50\nexpect stars.51_1 1");

    for (const char* file : {DataController::FILE_NAME, EventDataController::FILE_NAME}) Obstruct(file, false);
    ASSERT_TRUE(Data().WaitUntilSaved());
    driver.Files().Remove(DataController::FILE_NAME);
    ASSERT_TRUE(Data().LoadLocalData());
    driver.Wait(0.2);
    EXPECT_EQ(Saved().ruby, 50);
}

TEST_F(Save, FileThatCannotBeExaminedIsNotTakenForMissing) {
    driver.AllowError("cannot be opened");
    driver.AllowError("not a file");
    const auto path = driver.Files().Root() / DataController::FILE_NAME;
    driver.Shutdown();
    remove(path);
    create_symlink(path, path);
    LaunchUnloaded();
    EXPECT_FALSE(Data().LoadData());
    Relaunch();
    EXPECT_TRUE(is_symlink(path));
}

TEST_F(Save, FullDiskLeavesTheLastSaveAndTheNextWriteCatchesUp) {
    Play("set ruby 3");
    driver.AllowError("");
    driver.Files().frozen = true;
    Data().SetRuby(4);
    playtest::WriteSaveNow();
    EXPECT_EQ(Saved().ruby, 3);
    driver.Files().frozen = false;
    playtest::WriteSaveNow();
    EXPECT_EQ(Saved().ruby, 4);
}

TEST_F(Save, PlayerHearsOnceThatTheSaveFailsWhileItIsTriedAgainEveryFewSeconds) {
    driver.AllowError("Cannot write");
    const auto failFor = [&](double seconds) {
        driver.Files().frozen = true;
        Data().SaveData(false);
        driver.Wait(seconds);
    };
    Play("set ruby 3");
    Data().SetRuby(4);
    failFor(4);
    EXPECT_FALSE(driver.IsVisible("save_failed")) << "a failure that the next write mends is not worth a word";
    driver.Wait(2);
    ASSERT_EQ(driver.Named("save_failed").size(), 1u);
    Play("tap save_failed/ok\nwait 30");
    EXPECT_FALSE(driver.IsVisible("save_failed")) << "once for as long as writing fails";

    driver.Files().frozen = false;
    driver.Wait(1);
    EXPECT_EQ(Saved().ruby, 3) << "tried again every few seconds, not every frame";
    driver.Wait(5);
    EXPECT_EQ(Saved().ruby, 4) << "with nothing else asking for a save";

    failFor(6);
    EXPECT_TRUE(driver.IsVisible("save_failed")) << "and again once it fails anew";
}

/// The data folder, but with as many failed commits of the group as it is told, as after a repair at the start that
/// could not be written: then only `RetryGroup` has the next commit try again, for nothing else has changed.
struct FailingGroup : platform::Files {
    FailingGroup() { engine::World::Current().Provide<platform::Files>(*this); }
    ~FailingGroup() override { engine::World::Current().Provide<platform::Files>(real); }

    const std::filesystem::path& Root() const override { return real.Root(); }
    int Folder() const override { return real.Folder(); }
    bool Exists(const std::string& name) const override { return real.Exists(name); }
    std::optional<std::string> Read(const std::string& name, std::size_t most) const override {
        return real.Read(name, most);
    }
    std::vector<std::string> List(const std::string& folder) const override { return real.List(folder); }
    bool Write(const std::string& name, const std::string& bytes) override { return real.Write(name, bytes); }
    void WriteBehind(const std::string& name, std::string bytes, platform::WriteDone done) override {
        real.WriteBehind(name, std::move(bytes), std::move(done));
    }
    void Group(std::vector<std::string> names, std::vector<std::string> folders, Judge judge) override {
        real.Group(std::move(names), std::move(folders), std::move(judge));
    }
    void HoldGroup(bool held) override { real.HoldGroup(held); }
    void CommitGroup() override { real.CommitGroup(); }
    int GroupFailures() const override { return failures; }
    void RetryGroup() override {
        ++retries;
        real.RetryGroup();
    }
    bool IsGroupBlocked() const override { return real.IsGroupBlocked(); }
    bool Remove(const std::string& name) override { return real.Remove(name); }
    bool Rename(const std::string& from, const std::string& to) override { return real.Rename(from, to); }
    void Flush() override { real.Flush(); }
    void Poll() override { real.Poll(); }

    platform::Files& real = platform::GetFiles();
    int failures = 0, retries = 0;
};

TEST_F(Save, EveryFewSecondsOfAFailingGroupTheWholeGroupIsTriedAgain) {
    driver.Wait(1);
    FailingGroup files;
    files.failures = 1;
    driver.Wait(4.5);
    EXPECT_EQ(files.retries, 0) << "not every frame";
    driver.Wait(1);
    EXPECT_EQ(files.retries, 1);
    driver.Wait(10);
    EXPECT_EQ(files.retries, 3) << "every five seconds, with nothing else asking for a save";
    files.failures = 0;
    driver.Wait(10);
    EXPECT_EQ(files.retries, 3) << "until a commit lands";
}

TEST_F(Save, NothingIsWrittenBeforeTheLoad) {
    Play("set ruby 3");
    Relaunch();
    SceneController::Instance().LoadScene(scene::MAIN_MENU, true);
    WaitForScene(scene::MAIN_MENU);
    EXPECT_EQ(Saved().ruby, 3);
}

TEST_F(Save, DamagedFileIsSetAsideAndItsSecondCopyTaken) {
    Play("set ruby 3");
    playtest::WriteSaveNow();
    const std::string good = *driver.Files().OnDisk(DataController::FILE_NAME);
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() / 2),
        good.substr(0, 22) + "\xff\xff\xff\xff\x07" + good.substr(25),
        // Still a record, with one key misspelt: not a whole save, which would be taken as one the player copied in.
        good.substr(0, good.find("\"xp\"") + 1) + 'y' + good.substr(good.find("\"xp\"") + 2),
        EncodeStringRecord("[1, 2]"),
        EncodeStringRecord(R"({"gold": "plenty"})"),
        EncodeStringRecord("{}"),
        EncodeStringRecord(std::string(100'000, '[')),
    };
    driver.AllowError("is damaged");
    SetLoginType(LoginType::LoggedIn);
    for (std::size_t round = 0; round < std::size(damaged); ++round) {
        driver.Shutdown();
        Overwrite(DataController::FILE_NAME, damaged[round]);
        LaunchUnloaded();
        ASSERT_TRUE(Data().LoadLocalData());
        EXPECT_EQ(Data().Ruby(), 3);
        EXPECT_EQ(GetLoginType(), LoginType::LoggedIn);
        // Every damaged copy is kept, none over another.
        const std::string aside = round == 0 ? "data.dat.bad" : fmt::format("data.dat.bad{}", round + 1);
        EXPECT_EQ(driver.Files().OnDisk(aside), damaged[round]) << round;
        EXPECT_EQ(driver.Files().OnDisk(DataController::FILE_NAME), good);
    }
}

TEST_F(Save, BothCopiesDamagedStartOverAsAGuestAndAreKept) {
    Play("set ruby 3");
    playtest::WriteSaveNow();
    driver.AllowError("damaged");
    driver.AllowError("no sound copy");
    SetLoginType(LoginType::LoggedIn);
    driver.Shutdown();
    Overwrite(DataController::FILE_NAME, "first");
    Overwrite("data.dat.bak", "second");
    LaunchUnloaded();
    ASSERT_TRUE(Data().LoadLocalData());
    EXPECT_EQ(Data().Ruby(), 0);
    EXPECT_EQ(GetLoginType(), LoginType::Guest);
    EXPECT_EQ(driver.Files().OnDisk("data.dat.bad"), "first");
    EXPECT_EQ(driver.Files().OnDisk("data.dat.bak.bad"), "second");
}

TEST_F(Save, DamagedPreferencesComeBackFromTheCommitOfTheirSave) {
    Prefs().SetInt("claimed", 1);
    Data().SetRuby(50);
    playtest::WriteSaveNow();
    Prefs().SetInt("claimed", 2);  // a later change of the preferences alone
    driver.Step();
    driver.AllowError("is damaged");
    driver.Shutdown();
    Overwrite(platform::Preferences::FILE_NAME, R"({"ints":{"claimed":)");
    LaunchUnloaded();
    EXPECT_EQ(Prefs().GetInt("claimed"), 2);
    EXPECT_EQ(driver.Files().OnDisk("preferences.json.bad"), R"({"ints":{"claimed":)");
    ASSERT_TRUE(Data().LoadLocalData());
    EXPECT_EQ(Data().Ruby(), 50);
}

/// It reads, as nothing but defaults: kept aside as it was, and played on as a fresh record, which is no account's.
TEST_F(Save, RecordWithoutTheKeysOfASaveIsReadAsTheDefaultsAndKeptAside) {
    Play("set ruby 3");
    SetLoginType(LoginType::LoggedIn);
    driver.AllowError("");
    RelaunchWith(DataController::FILE_NAME, EncodeStringRecord("{}"));
    ASSERT_EQ(GetLoginType(), LoginType::LoggedIn);
    ASSERT_TRUE(Data().LoadLocalData());
    EXPECT_EQ(Data().Ruby(), 0);
    EXPECT_EQ(driver.Files().OnDisk("data.dat.bad"), EncodeStringRecord("{}"));
    EXPECT_TRUE(driver.HasLogged("no value at .xp"));
    EXPECT_EQ(GetLoginType(), LoginType::Guest) << "the record is not pushed over the account's cloud copy";
}

TEST_F(Save, NegativeBalancesAreTakenAsNothing) {
    playtest::WriteSaveNow();
    auto record = Json::parse(SavedText());
    record["gold"] = -694, record["ruby"] = -1, record["energy"] = -5;
    record["levelStates"][0]["level"] = 1;
    driver.AllowError("");
    RelaunchWith(DataController::FILE_NAME, EncodeStringRecord(record.dump()));
    ASSERT_TRUE(Data().LoadLocalData());
    Play("expect gold 0\nexpect ruby 0\nexpect energy 0\nexpect stars.1_1 1");
    EXPECT_TRUE(driver.HasLogged(".gold is brought to 0"));
}

TEST_F(Save, FileThatCannotBeSetAsideIsNeverOverwritten) {
    driver.AllowError("");
    RelaunchWith(DataController::FILE_NAME, "damaged");
    driver.Files().frozen = true;
    EXPECT_FALSE(Data().LoadData());
    driver.Files().frozen = false;
    Data().SaveData(false);
    driver.Wait(1);
    EXPECT_EQ(driver.SceneName(), scene::LOGIN);
    EXPECT_EQ(driver.Files().Read(DataController::FILE_NAME), "damaged");
}

TEST_F(Save, OldRecordIsMigratedAndWhatItLacksReadAsDefaultsWithAWarning) {
    playtest::WriteSaveNow();
    auto record = Json::parse(SavedText());
    record["gold"] = 12;
    record["itemStates"] =
        Json::parse(R"([{"id": 5, "quantity": 1}, {"id": 110000, "quantity": 4, "hasClaimFree": true}])");
    record["machineStates"] = Json::parse(R"([{"id": 1500, "level": 3}])");
    record["levelStates"] =
        Json::parse(R"([{"chapterId": 1, "id": 2, "level": 2}, {"chapterId": 1, "id": 2, "level": 3}])");
    record["dataDailyTask"] = Json::parse(R"({"listCurrentTask": [null]})");
    // A record that was never set may be left out.
    record.erase("achivementDatas");
    record.erase("profileDatas");
    RelaunchWith(DataController::FILE_NAME, EncodeStringRecord(record.dump()));
    Play(R"(expect gold 12
            expect item.110000 4
            expect item.5 0
            expect machine.1500 3
            expect stars.1_2 2)");
    EXPECT_TRUE(Data().HasClaimFree(ItemType::Double_Coin));
    EXPECT_EQ(Data().GetGameData().itemStates.size(), ItemType::ALL.size());
    EXPECT_EQ(Data().GetGameData().levelStates.size(), 565u);
    EXPECT_EQ(Data().GetDailyTaskrogressDatas().size(), 4u);
    EXPECT_TRUE(
        driver.HasLogged(R"(The save "data.dat" has no value at .itemStates[0].hasClaimFree, .achivementDatas)"));
}

TEST_F(Save, EventStoreHasItsOwnFileAndRecoversFromDamage) {
    auto& events = EventDataController::Instance();
    EXPECT_FALSE(Saves([&] { events.SetLevelState(51, 1, 1); }));
    EXPECT_EQ(Saved(EventDataController::FILE_NAME).GetLevelState(51, 1), 1);
    EXPECT_EQ(Data().GetLevelState(51, 1), 0);
    EXPECT_EQ(events.GetTotalKeyGranted(), 1);
    EXPECT_EQ(events.GetFocusKeyLevel(51), 2);
    events.SetRestaurantRewarded(51, 5);

    driver.AllowError("is damaged");
    RelaunchWith(EventDataController::FILE_NAME, "damaged");
    Play("expect stars.51_1 0");
    EXPECT_TRUE(EventDataController::Instance().HasRestaurantRewarded(51, -1));
    EXPECT_EQ(driver.Files().Read("event_data.dat.bad"), "damaged");
}

TEST_F(Save, DaysPurchasesAreForgottenOnAnotherDay) {
    Play("set IapDaily 2.5");
    Prefs().SetInt(pref::DAY_OF_YEAR, driver.clock.LocalNow().DayOfYear());
    Relaunch();
    Play("expect IapDaily 2.5\nclock +86400");
    Relaunch();
    Play("expect IapDaily 0");
}

TEST_F(Save, GuestWhoClearsAllDataStaysOnTheScreenWhoseBalancesShowTheFreshRecord) {
    Play("progress 1_5\nset gold 500\nset ruby 70\nrestart\nhome\nexpect label 500\nexpect label 70");
    Data().ResetAllData();
    Play("wait 1\nexpect scene MainMenu\nexpect gold 0\nexpect stars.1_1 0\nexpect not label 500\nexpect not label 70");
    EXPECT_EQ(Saved().gold, 0);
}

}  // namespace
}  // namespace core
