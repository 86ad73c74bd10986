/*
 * Plays several devices against one cloud folder and checks which save survives a login, a push, a
 * failure or a deletion. A test changes the local save through Play, sends it with Push, and moves
 * to another device with UseDevice, which restarts the game on that device's own data folder while
 * the cloud stays. LogIn then makes the game compare the two saves: it settles the matter itself,
 * or asks the Chooser, whose offer shows what was asked. CloudGold restarts the current device
 * before it reads the record, so whatever was held only in memory is gone after it.
 */
#include "core/account/apple_sign_in_controller.h"
#include "core/account/clear_all_data_controller.h"
#include "core/account/database_controller.h"
#include "core/collaborators.h"
#include "core/data/event_data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/pref_keys.h"
#include "core_test.h"
#include "platform/local/local_cloud.h"
#include "ui/kit.h"

namespace core {
namespace {

using platform::LocalCloudDatabase;
using platform::Outcome;
using platform::Prefs;

DatabaseController& Cloud() {
    return DatabaseController::Instance();
}

/// Notes the gold of the two saves that the player is asked to choose from.
struct Chooser : engine::Component, AccountChooser {
    void ShowAccountChoice(const GameData& local, const GameData& remote) override {
        offer = {local.gold, remote.gold};
    }
    // Local gold first, then the cloud's. It stays empty as long as the game has settled matters
    // without asking, which several tests check.
    std::vector<int> offer;
};

/// Devices that share one cloud.
class Account : public CoreTest {
protected:
    void SetUp() override {
        // Set before UseDevice, which launches the game. The folder lies beside the device
        // folders, so changing the device leaves it as it is.
        driver.options.settings["cloud_folder"] = (folders.Path() / "cloud").string();
        UseDevice("phone");
    }

    void UseDevice(const char* name) {
        // The old run must end before dataDir changes, so that its last writes go to its own
        // folder. Giving the current device's name again acts as a plain restart with its files
        // kept.
        driver.Shutdown();
        driver.options.dataDir = folders.Path() / name;
        LaunchUnloaded();
        // The game's own choosers are removed so that the question reaches the Chooser added next.
        // That one sits in the persistent scene to outlive scene loads, and each launch gets a new
        // one with an empty offer.
        for (auto* real : engine::FindAll<AccountChooser>()) dynamic_cast<engine::Component*>(real)->DestroyComponent();
        chooser = engine::GetScenes().Persistent().AddRoot("chooser").Add<Chooser>();
    }

    void Settle() {
        driver.WaitUntil(
            [&] { return !driver.IsVisible("account_loading") && !SceneController::Instance().IsLoading(); },
            "the login to end");
        driver.Wait(0.2);
    }

    void LogIn() {
        Cloud().LoginWithFaceBook();
        Settle();
    }

    /// Also waits for the cloud to say that it has taken the copy.
    void Push() {
        Data().SaveData(true);
        driver.Wait(0.5);
    }

    /// Leaves a cloud copy with 500 gold and 3 stars, and goes on with the tablet as a guest.
    void FillCloudFromPhone() {
        Play("progress 1_3\nset gold 500");
        LogIn();
        Push();
        // Read while the phone is still signed in, because the tablet starts as a guest.
        user = Cloud().UserId();
        UseDevice("tablet");
    }

    /// The stand-in's own reader would need that user signed in. Ending the run lets its writes finish.
    std::optional<int> CloudGold(const std::string& id) {
        // Restarts the device in use. filename() returns a copy that lasts until the call is over,
        // so UseDevice can overwrite dataDir while it still reads the name.
        UseDevice(driver.options.dataDir.filename().c_str());
        const auto text = CloudFiles().Read(LocalCloudDatabase::FileOf(id));
        // No record gives nullopt, while a record reset to a fresh save gives 0. The tests for
        // deleting and for clearing data rely on that difference.
        return text ? std::optional(engine::json::Parse<DatabaseClient>(*text).value().GameData.gold) : std::nullopt;
    }

    // Opens the cloud's folder directly, past the running game, so that a test can read a record
    // or plant a damaged one.
    platform::DiskFiles CloudFiles() { return {folders.Path() / "cloud", platform::Durability::Immediate}; }

    playtest::TemporaryFolder folders;
    engine::Ref<Chooser> chooser;
    std::string user;
};

TEST_F(Account, ProgressFollowsThePlayerBetweenDevices) {
    FillCloudFromPhone();
    LogIn();
    EXPECT_EQ(driver.SceneName(), scene::MAIN_MENU);
    Play("expect gold 500\nexpect keys 3\nexpect isNewUser true\nexpect pref LOGIN_TYPE 1");

    UseDevice("tablet");  // still signed in after a restart
    Play("set gold 20");
    Push();
    UseDevice("phone");
    LogIn();
    EXPECT_EQ(Data().Gold(), 20) << "the same account's newer save wins, even with less";

    Play("set gold 5");
    // The cloud still holds 20 from the tablet, so keeping 5 shows that the later save wins within
    // one account, whichever side it is on.
    LogIn();
    EXPECT_EQ(Data().Gold(), 5) << "and so does a newer local one";
}

TEST_F(Account, PlayerChoosesWhenNeitherSaveIsAhead) {
    FillCloudFromPhone();
    // The tablet is further on in levels but has 100 gold against 500, so neither save is ahead in
    // everything and the player must be asked.
    Play("progress 1_5\nset gold 100");
    LogIn();
    EXPECT_THAT(chooser->offer, testing::ElementsAre(100, 500));
    Push();
    // This also restarts the tablet with the question still open, which is the quit that the next
    // check speaks of. The login is therefore made again below.
    EXPECT_EQ(CloudGold(user), 500) << "pushed before the choice was made";
    EXPECT_EQ(GetLoginType(), LoginType::Guest) << "a quit during the choice must not look like a login";

    LogIn();
    Cloud().DeclineAccount();
    Push();
    Play("expect gold 100\nexpect pref LOGIN_TYPE 2");
    EXPECT_EQ(CloudGold(user), 500);

    LogIn();
    // True takes the cloud's save, hence 500 gold and 3 keys in place of the tablet's 100 gold.
    // False keeps the local one.
    Cloud().ProgressAfterLogin(true);
    WaitForScene(scene::MAIN_MENU);
    Play("expect gold 500\nexpect keys 3");
    EXPECT_EQ(Saved().userID, user);
}

TEST_F(Account, GuestSaveThatIsAheadTakesOverTheAccount) {
    FillCloudFromPhone();
    // Equal progress and one more gold: ahead in one total and behind in none, so no question is
    // asked and the next push replaces the 500.
    Play("progress 1_3\nset gold 501");
    LogIn();
    EXPECT_THAT(chooser->offer, testing::IsEmpty());
    Push();
    EXPECT_EQ(CloudGold(user), 501);
}

TEST_F(Account, GuestSaveThatIsAsFarAsTheCloudCopyKeepsWhatTheTotalsDoNotCount) {
    FillCloudFromPhone();
    Play("progress 1_3\nset gold 500\nset pbRuby 37");
    const auto totals = [](const GameData& save) {
        // The casts give all the elements one type, which std::array needs to deduce its own.
        return std::array{std::int64_t(save.xp),
                          std::int64_t(save.gold),
                          std::int64_t(save.ruby),
                          DatabaseClient::GetTotalItem(save),
                          DatabaseClient::GetTotalStars(save),
                          DatabaseClient::GetTotalIngredientLevels(save),
                          DatabaseClient::GetTotalMachineLevels(save)};
    };
    const auto cloud = engine::json::Parse<DatabaseClient>(*CloudFiles().Read(LocalCloudDatabase::FileOf(user)));
    ASSERT_EQ(totals(cloud.value().GameData), totals(Data().GetGameData())) << "the two saves are equal";
    // Together with the equal totals above, this shows that pbRuby differs and is not among the
    // compared values. Otherwise the 37 expected after the login would prove nothing.
    ASSERT_NE(cloud.value().GameData.pbRuby, 37);
    LogIn();
    EXPECT_THAT(chooser->offer, testing::IsEmpty());
    Play("expect pbRuby 37\nexpect gold 500\nexpect keys 3");
    EXPECT_EQ(Data().GetGameData().userID, user);
}

TEST_F(Account, StaleDeviceTakesTheNewerCopyInsteadOfPushingOverIt) {
    Play("progress 1_6");
    LogIn();
    Push();
    user = Cloud().UserId();
    UseDevice("tablet");
    LogIn();
    Play("set stars.1_7 1\nset stars.1_8 1\nset gold 267");
    Push();

    // The phone starts a level on its old copy: nothing is pushed, and the level is left alone.
    UseDevice("phone");
    struct Level : engine::Component, PlayedLevel {};
    engine::Object& level = engine::CreateObject("level");
    level.Add<Level>();
    // A local change that a push would carry to the cloud. While the Level object exists, the
    // phone neither sends it nor takes the tablet's copy, so star 1_8 is still 0 below.
    Play("set energy 4");
    Push();
    Play("expect stars.1_8 0");
    // With the level gone the phone catches up by itself. It takes the tablet's stars and 267 gold
    // without asking, although its own save was the last one made.
    level.Destroy();
    driver.Wait(0.5);
    Settle();
    Play("expect stars.1_8 1\nexpect gold 267\nexpect pref LOGIN_TYPE 1");
    EXPECT_THAT(chooser->offer, testing::IsEmpty());

    // A device without any save shows what the cloud really holds: the tablet's copy, not the
    // phone's old one.
    UseDevice("new_phone");
    LogIn();
    Play("expect stars.1_8 1\nexpect gold 267");
}

TEST_F(Account, DevicesThatBothMovedOnLeaveThePlayerToChoose) {
    FillCloudFromPhone();
    LogIn();
    Play("set gold 600");
    Push();
    UseDevice("phone");
    // The phone now has one more star but 500 gold against the tablet's 600, so neither copy can
    // replace the other unasked.
    Play("set stars.1_4 1");
    Push();
    EXPECT_THAT(chooser->offer, testing::ElementsAre(500, 600)) << "before a push";
    EXPECT_EQ(GetLoginType(), LoginType::Guest);

    // Emptied so that the next check can only be met by a second question, not by the answer left
    // from the first.
    chooser->offer.clear();
    LogIn();
    EXPECT_THAT(chooser->offer, testing::ElementsAre(500, 600)) << "and at a login, though this device saved later";
    Cloud().ProgressAfterLogin(false);
    Settle();
    Push();
    EXPECT_EQ(CloudGold(user), 500) << "once the player has chosen";
}

TEST_F(Account, SavesDuringTheLoginNeverReachTheCloud) {
    FillCloudFromPhone();
    Play("set gold 1");
    Cloud().LoginWithFaceBook();
    driver.WaitUntil(
        [&] {
            // Looks before it saves, so each save falls within the login. One that got through
            // would replace the cloud's 500 gold with the tablet's 1.
            if (!driver.IsVisible("account_loading")) return true;
            Data().SaveData(true);
            return false;
        },
        "the login to end while the game saves every frame");
    Settle();
    EXPECT_EQ(Data().Gold(), 500);
    EXPECT_EQ(CloudGold(user), 500);
}

TEST_F(Account, SecondAccountOnOneDeviceGetsItsOwnRecord) {
    FillCloudFromPhone();
    UseDevice("phone");
    Cloud().LogOutFacebook();
    // The setting chooses who signs in next. This push comes while logged out, so the 7 gold must
    // reach neither account before the login below.
    Play("setting login_account sister\nset gold 7");
    Push();
    LogIn();
    Push();
    const std::string sister = Cloud().UserId();
    EXPECT_EQ(CloudGold(sister), 7);
    EXPECT_EQ(CloudGold(user), 500);
}

TEST_F(Account, FailedLoginGoesOnAsAGuestAndPushesNothing) {
    FillCloudFromPhone();
    const auto expectGuest = [&](const std::string& why) {
        // Gives each round the same small save, so that 9 gold afterwards shows that nothing was
        // taken from the cloud.
        Play("progress 1_1\nset gold 9");
        LogIn();
        EXPECT_EQ(driver.SceneName(), scene::MAIN_MENU) << why;
        EXPECT_EQ(GetLoginType(), LoginType::Guest) << why;
        EXPECT_EQ(Data().Gold(), 9) << why;
        Push();
    };
    for (const char* setting : {"login_account \"\"", "cloud_fails sign_in", "cloud_fails read"}) {
        Play(std::string("setting ") + setting);
        expectGuest(setting);
        // Restores working settings, so that the next round fails for its own reason alone.
        Play("setting login_account player\nsetting cloud_fails none");
    }
    EXPECT_EQ(CloudGold(user), 500);

    // A record cut off in the middle, one without any GameData, and one whose ClientID is not this
    // user's. Each must count as a failed login, and the 99 gold of the last must not be taken.
    for (const std::string& record : {std::string("{\"ClientID\": "), fmt::format(R"({{"ClientID": "{}"}})", user),
                                      std::string(R"({"ClientID": "../other", "GameData": {"gold": 99}})")}) {
        CloudFiles().Write(LocalCloudDatabase::FileOf(user), record);
        expectGuest(record);
    }
}

TEST_F(Account, CloudCopyWithoutItsListsIsAskedAboutAndMigrated) {
    FillCloudFromPhone();
    CloudFiles().Write(LocalCloudDatabase::FileOf(user),
                       fmt::format(R"({{"ClientID": "{}", "DateTime": 1, "GameData": {{"gold": 80}}}})", user));
    driver.AllowError("null");
    LogIn();
    EXPECT_TRUE(driver.HasLogged("Total Item=null"));
    // The cloud has more gold, 80 against 0, yet the player is still asked, because the copy lacks
    // its lists. Accepting it must then fill them to full length, as the sizes below check.
    EXPECT_THAT(chooser->offer, testing::ElementsAre(0, 80));
    Cloud().ProgressAfterLogin(true);
    EXPECT_EQ(Saved().levelStates.size(), 565u);
    EXPECT_EQ(Data().GetDailyTaskrogressDatas().size(), 4u);
}

TEST_F(Account, NewerCloudCopyThatHasLostItsListsIsNotTakenUnasked) {
    FillCloudFromPhone();
    UseDevice("phone");
    CloudFiles().Write(LocalCloudDatabase::FileOf(user),
                       fmt::format(R"({{"ClientID": "{}", "DateTime": 900000000000000000, "GameData": {{}}}})", user));
    driver.AllowError("null");
    LogIn();
    // The later date alone would let this copy win, as it does between two whole saves of one
    // account. Without its lists it only leads to a question, and the 500 gold stays until that is
    // answered.
    EXPECT_THAT(chooser->offer, testing::ElementsAre(500, 0));
    EXPECT_EQ(Saved().gold, 500);
}

TEST_F(Account, LoginDoesNotLeaveTheLastWinToBeCreditedAgain) {
    Play("progress 1_3");
    LevelDataController::Instance().lastestPassedLevel = LevelDataController::Instance().GetLevelData(1, 3);
    LogIn();
    EXPECT_EQ(LevelDataController::Instance().lastestPassedLevel, nullptr);
}

TEST_F(Account, PlatformSignInStaysAGuestUntilThereIsARecord) {
    Play("progress 1_1");
    Cloud().LoginWithAppleID();
    Settle();
    ASSERT_NE(Cloud().UserId(), "");
    EXPECT_EQ(GetLoginType(), LoginType::Guest);
    EXPECT_EQ(Data().GetGameData().userID, Cloud().UserId());

    Play("set gold 60");
    // Signing in has left no record behind, so one is planted by hand. The tablet's quick sign-in
    // then finds it and counts as a real login.
    CloudFiles().Write(LocalCloudDatabase::FileOf(Cloud().UserId()),
                       DatabaseClient::ToJson(Cloud().UserId(), Data().GetGameData()));
    UseDevice("tablet");
    Cloud().QuickLoginWithAppleID();
    Settle();
    Play("expect gold 60\nexpect pref LOGIN_TYPE 1");
    // The pattern allows 64 characters: 10 digits, 25 capitals without W, 26 small letters and 3
    // signs.
    EXPECT_THAT(AppleSignInController::GenerateRandomString(32), testing::MatchesRegex("[0-9A-VX-Za-z._-]{32}"));
}

TEST_F(Account, AFailedQuickSignInLogsTheNameOfItsCodeAndItsText) {
    Play("progress 1_1\noffline");
    Cloud().QuickLoginWithAppleID();
    Settle();
    // The second "Failed" is the name of the outcome, and the words after it are its text.
    EXPECT_TRUE(driver.HasLogged("Quick Login Failed Failed The device is offline"));
    EXPECT_EQ(GetLoginType(), LoginType::Guest);
}

TEST(SignInNonce, TakesBytesInRoundsOfSixteenAndSkipsThoseBeyondTheAlphabet) {
    std::vector<std::size_t> rounds;
    const auto bytes = [&](std::size_t count) {
        rounds.push_back(count);
        return std::string{0, 64, 1, char(200), 2, char(255), 3, 65, 4, 5, 6, char(128), 63, 100, 62, 127};
    };
    // The values 64, 200, 255, 65, 128, 100 and 127 are skipped, so the first round yields nine
    // characters, "0123456_.", with 63 giving "_" and 62 giving ".". The second round adds "012"
    // to make twelve, and the rest of it is dropped.
    EXPECT_EQ(AppleSignInController::GenerateRandomString(12, bytes), "0123456_.012");
    EXPECT_THAT(rounds, testing::ElementsAre(16, 16));
}

TEST_F(Account, PassiveLoginWithABadTokenMakesAGuest) {
    LogIn();
    Cloud().PassiveLoginInFacebook("forged");
    driver.Wait(0.2);
    EXPECT_EQ(GetLoginType(), LoginType::Guest);
}

TEST_F(Account, OnlyASaveThatAsksForItReachesTheCloudCopy) {
    Play("progress 1_3\nset gold 500");
    LogIn();
    Push();
    user = Cloud().UserId();
    // Asked of the cloud itself, which answers with what it has taken, written to its disk or not yet.
    const auto cloudGold = [&] {
        std::optional<int> gold;
        engine::Use<platform::CloudDatabase>().Read("/" + user, [&](const platform::DatabaseRead& read) {
            const auto record = engine::json::Parse<DatabaseClient>(read.json);
            gold = record ? record->GameData.gold : -1;
        });
        // The answer comes through a callback, so the game is stepped until it arrives. A record
        // that cannot be parsed gives -1, which no check here expects.
        EXPECT_TRUE(driver.StepUntil([&] { return gold.has_value(); }));
        return gold.value_or(-1);
    };
    ASSERT_EQ(cloudGold(), 500);

    // Changed in memory only. SetEnergy then saves the whole record without a push, so 42 reaches
    // the disk but not the cloud, while SetRestaurantRewarded further down does push and carries
    // the 43.
    Data().GetGameData().gold = 42;
    Data().SetEnergy(2);
    driver.Wait(0.5);
    EXPECT_EQ(Saved().gold, 42);
    Data().ResetData();
    driver.Wait(0.5);
    EXPECT_EQ(Saved().gold, 0);
    EXPECT_EQ(cloudGold(), 500) << "a save without the push, or a fresh record, reached the cloud";

    Data().GetGameData().gold = 43;
    Data().SetRestaurantRewarded(1);
    driver.Wait(0.5);
    EXPECT_EQ(cloudGold(), 43);
}

TEST_F(Account, ClearingAllDataWhileLoggedInAlsoClearsTheCloudCopy) {
    FillCloudFromPhone();
    LogIn();
    Data().ResetAllData();
    WaitForScene(scene::FIRST_TUTORIAL);
    EXPECT_EQ(Saved().userID, user);
    // The record remains with 0 gold instead of being removed, and the device keeps its user.
    EXPECT_EQ(CloudGold(user), 0);
}

TEST_F(Account, DeletionWipesTheCloudAndTheDeviceOnlyOnceItSucceeds) {
    FillCloudFromPhone();
    // The folder's own name contains ".dat", so a wipe that matched whole paths instead of file
    // names would take notes.txt as well.
    UseDevice("phone.data");
    LogIn();
    Play("set stars.51_1 1\npref some_flag 1\nsetting cloud_fails remove\nallow error can't delete data");
    driver.Files().Write("other.dat", "x");
    driver.Files().Write("notes.txt", "x");
    ClearAllDataController::Spawn(ui::MakeCanvas("Canvas", engine::layer::PANELS));
    // The first attempt fails and must leave the 500 gold alone. The second one succeeds, once the
    // cloud accepts removals again.
    Play("tap delete_yes\ntap ok\nexpect gold 500\nsetting cloud_fails none\ntap delete_yes");
    // Asks for a push right after the deletion was confirmed. The missing record checked below
    // shows that this save did not bring it back.
    Data().SaveData(true);
    WaitForScene(scene::RE_LOGIN);
    EXPECT_EQ(Cloud().UserId(), "");

    EXPECT_EQ(CloudGold(user), std::nullopt);
    Play("expect gold 0\nexpect stars.51_1 0\nexpect pref some_flag 0");
    EXPECT_FALSE(driver.Files().Exists("other.dat"));
    EXPECT_TRUE(driver.Files().Exists("notes.txt"));
}

/// Answers removals as it is told, and hands everything else to the stand-in that it replaces while it lives.
struct RemovalAnswers : platform::CloudDatabase {
    RemovalAnswers() { engine::World::Current().Provide<platform::CloudDatabase>(*this); }
    ~RemovalAnswers() override { engine::World::Current().Provide<platform::CloudDatabase>(real); }

    void Read(const std::string& path, std::function<void(const platform::DatabaseRead&)> done) override {
        real.Read(path, std::move(done));
    }
    void Write(const std::string& path, std::string json, std::function<void(Outcome)> done) override {
        real.Write(path, std::move(json), std::move(done));
    }
    void Remove(const std::string&, std::function<void(Outcome, const std::string&)> done) override {
        // Answers before Remove returns, so the caller's callback runs inside its own call.
        done(outcome, "permission denied");
    }

    platform::CloudDatabase& real = engine::Use<platform::CloudDatabase>();
    Outcome outcome = Outcome::Cancelled;
};

TEST_F(Account, ACancelledDeletionChangesNothingAndAFailedOneSaysSoAndKeepsTheLocalData) {
    Play("progress 1_3\nset gold 500");
    LogIn();
    RemovalAnswers answers;
    ClearAllDataController::Spawn(ui::MakeCanvas("Canvas", engine::layer::PANELS));
    Play("tap delete_yes\nwait 0.5\nexpect not visible ok\nexpect gold 500\nexpect pref LOGIN_TYPE 1");

    // Lets pending saves finish first, since a late write could change the list of files that is
    // compared at the end.
    ASSERT_TRUE(Data().WaitUntilSaved());
    const auto files = driver.Files().List("");
    answers.outcome = Outcome::Failed;
    // Rather than fail unseen, it tells the player, with the notice of a missing connection.
    Play("allow error can't delete data\ntap delete_yes\nexpect log can't delete data: permission denied");
    Play("expect visible internet_warning\nwait 0.5\nexpect text No Connection");
    Play("tap ok\nwait 0.5\nexpect not visible ok");
    Play("expect gold 500\nexpect pref LOGIN_TYPE 1\nexpect scene " + driver.SceneName());
    ASSERT_TRUE(Data().WaitUntilSaved());
    EXPECT_EQ(driver.Files().List(""), files);
    // The same files could still hold a wiped save, so the saved gold and user are checked too.
    EXPECT_EQ(Saved().gold, 500);
    EXPECT_EQ(Saved().userID, Cloud().UserId());
}

}  // namespace
}  // namespace core
