/*
 * Signs the player in, settles which save to keep, pushes later saves and deletes accounts.
 * Answers from the cloud may arrive on other threads, so they are left in the shared `Inbox`, and
 * `OnUpdate` acts on one of them per frame. A login looks up the user's path, downloads the record
 * and ends in `Reconcile`, which keeps one save or asks the player. A push goes from `PostData`
 * through a fresh look at the cloud to `PushUnlessOvertaken`, and `OnPushTaken` notes its success.
 * The login type stays Guest until a save is settled, which holds pushes back, and the stored
 * `CloudSync` tells this device's own pushes from those of others.
 */
#include "core/account/database_controller.h"

#include <atomic>

#include "core/account/apple_sign_in_controller.h"
#include "core/collaborators.h"
#include "core/config/firebase_service_controller.h"
#include "core/data/data_controller.h"
#include "core/data/event_data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/notices.h"
#include "core/pref_keys.h"
#include "core/scene_controller.h"
#include "core/scene_names.h"
#include "engine/log.h"
#include "platform/files.h"
#include "platform/preferences.h"

namespace core {
namespace {

namespace log = engine::log;
using namespace engine::literals;
using platform::Outcome;
using platform::Prefs;
using ReadStatus = platform::DatabaseRead::Status;

// Can be null, so callers test it before signing in.
platform::CloudAuth* Auth() {
    return FirebaseServiceController::Instance().GetFirebaseAuth();
}

platform::CloudDatabase& Database() {
    return engine::Use<platform::CloudDatabase>();
}

platform::SocialLogin& Social() {
    return engine::Use<platform::SocialLogin>();
}

std::string PathOf(const std::string& user) {
    return "/" + user;
}

// Changes the flag only if it exists already: `LogOutFacebook` creates it and
// `StartWithoutCloudCopy` deletes it.
void MarkAccountStatusChanged() {
    if (Prefs().HasKey(pref::ACCOUNT_STATUS_CHANGED)) Prefs().SetInt(pref::ACCOUNT_STATUS_CHANGED, 1);
}

/// None for a download that failed, is damaged or is somebody else's.
std::optional<DatabaseClient> ParseDownload(const platform::DatabaseRead& read, const std::string& user) {
    if (read.status != ReadStatus::Value) return std::nullopt;
    auto record = engine::json::Parse<DatabaseClient>(read.json);
    // The id inside the record must match the path it was read from, and a record without a save
    // is worth as little as none.
    if (record && (record->ClientID != user || !record->HasSave())) record.reset();
    return record;
}

/// The cloud copy as this device last saw it, read or written: whose it is and its `DateTime`, and the `SaveTime` of
/// the local save that was the same as it, or 0 once the two went different ways; and the `DateTime` of the last push,
/// which the cloud may have taken without a word before the game ended.
struct CloudSync {
    std::string ClientID;
    std::int64_t DateTime = 0;
    std::int64_t SaveTime = 0;
    std::int64_t Pushed = 0;

    // With `DateTime` 100 and `Pushed` 120, a cloud copy of 120 is this device's own push whose
    // confirmation was missed. A copy of 130 came from elsewhere.
    bool Knows(const DatabaseClient& cloud) const { return cloud.DateTime == DateTime || cloud.DateTime == Pushed; }
    void Describe(engine::json::Fields& field) {
        field("ClientID", ClientID)("DateTime", DateTime)("SaveTime", SaveTime)("Pushed", Pushed);
    }
};

/// None when this device has not seen that user's copy.
std::optional<CloudSync> LastSync(const std::string& user) {
    auto sync = engine::json::Parse<CloudSync>(Prefs().GetString(pref::CLOUD_SYNC));
    // Only one record is stored, so after a login as another user the earlier user's copy counts
    // as not seen.
    if (sync && sync->ClientID != user) sync.reset();
    return sync;
}

void Remember(const CloudSync& sync) {
    Prefs().SetString(pref::CLOUD_SYNC, engine::json::Write(sync));
}

}  // namespace

LoginType GetLoginType() {
    // Without a stored value the player is a guest.
    return LoginType(Prefs().GetInt(pref::LOGIN_TYPE, int(LoginType::Guest)));
}

void SetLoginType(LoginType type) {
    Prefs().SetInt(pref::LOGIN_TYPE, int(type));
}

/// Where the cloud's answers land, from whichever thread, for `OnUpdate` to act on.
struct DatabaseController::Inbox {
    // Each flag stands for one event and is cleared by the `exchange` in `OnUpdate` that handles
    // it.
    std::atomic<bool> isNoServerData, pulldata, IsNewUser, passiveAuthFailed, dataReady, deleted, deleteCancelled,
        deleteFailed;
    std::atomic<bool> lookedBeforePush, pushLanded;
    /// Written before `dataReady` is set.
    std::optional<DatabaseClient> download;
    /// Written before `deleteFailed` is set.
    std::string deleteError;
    /// Written before `lookedBeforePush` is set.
    platform::DatabaseRead beforePush;
    /// The `DateTime` of the last push that the cloud has taken.
    std::atomic<std::int64_t> landed = 0;

    /// Sorts the first look at a user's path. `whenEmpty` is the flag for a user without a record.
    void OnLookedUp(ReadStatus status, std::atomic<bool>& whenEmpty) {
        // A failed look still sets `dataReady`, but without a download, so `Reconcile` goes on
        // with the local save instead of leaving the player under the overlay.
        if (status == ReadStatus::Failed) dataReady = true;
        if (status == ReadStatus::NoSnapshot) isNoServerData = true;
        // The social login passes `IsNewUser` here, which binds the local save to the new account.
        // The Apple login passes `isNoServerData`.
        if (status == ReadStatus::NoValue) whenEmpty = true;
        if (status == ReadStatus::Value) pulldata = true;
    }
};

void DatabaseController::OnRegister() {
    // The cloud callbacks hold their own share of the inbox instead of `this`, so a late answer
    // does not depend on the controller still existing.
    inbox = std::make_shared<Inbox>();
    // The Apple logins use this component without a null check, so it has to be added before any
    // of them can run.
    GetObject().Add<AppleSignInController>();
    StartSocialSdk();
}

void DatabaseController::StartSocialSdk() {
    if (Social().IsInitialized()) return Social().ActivateApp();
    const auto onInitialized = [] {
        Social().IsInitialized() ? Social().ActivateApp() : log::Info("Failed to Initialize the Facebook SDK");
    };
    // Game time stands still while the SDK covers the game, and runs again afterwards.
    Social().Initialize(Guarded(onInitialized), Guarded([](bool covered) { engine::Time().scale = covered ? 0 : 1; }));
}

void DatabaseController::BeginLogin() {
    // Drops what an earlier, unfinished login left behind, so that it cannot be mistaken for the
    // result of this one.
    data = {};
    isNewAccount = false;
    SpawnLoadingOverlay();
}

void DatabaseController::LoginWithFaceBook() {
    BeginLogin();
    Social().LogIn({"public_profile"}, Guarded([this] { AuthCallback(); }));
}

void DatabaseController::LoginWithAppleID() {
    BeginLogin();
    GetObject().Get<AppleSignInController>()->PerformLoginWithAppleIdAndFirebase(
        [this](const std::string& user) { AuthAppleIDCallBack(user); });
}

void DatabaseController::QuickLoginWithAppleID() {
    BeginLogin();
    GetObject().Get<AppleSignInController>()->AttemptQuickLogin(
        [this](const std::string& user) { AuthAppleIDCallBack(user); });
}

void DatabaseController::AuthCallback() {
    // The login's result is judged by the token alone: a cancelled or failed login leaves none,
    // and the game goes on with the local save.
    const auto token = Social().AccessToken();
    if (!token || !Auth()) {
        Data().LoadData();
        return DespawnLoadingOverlay();
    }
    // A guest until the two saves have been compared: whatever fails or is killed meanwhile, nothing gets pushed.
    SetLoginType(LoginType::Guest);
    MarkAccountStatusChanged();
    // The database is looked up now and not inside the callback, which may run on another thread.
    const auto onSignedIn = [inbox = inbox, &database = Database()](Outcome outcome, const std::string& user) {
        if (outcome != Outcome::Completed) {
            log::Info("SignInWithCredentialAsync {}",
                      outcome == Outcome::Cancelled ? "was canceled." : "encountered an error: ");
            inbox->dataReady = true;
            return;
        }
        // The path needs the user id, so this look can only start once the sign-in has completed.
        database.Read(PathOf(user), [inbox, user](const platform::DatabaseRead& read) {
            if (read.status == ReadStatus::Value) log::Info("newUser.UserId snapshot {}", user);
            if (read.status == ReadStatus::NoValue) log::Info("newUser.UserId IsNewUser {}", user);
            inbox->OnLookedUp(read.status, inbox->IsNewUser);
        });
    };
    Auth()->SignIn({platform::Credential::Provider::Social, *token}, onSignedIn);
}

void DatabaseController::AuthAppleIDCallBack(const std::string& user) {
    SetLoginType(LoginType::Guest);
    // `AppleSignInController` has already signed the user in by now, so only the look at the
    // record is left.
    Database().Read(PathOf(user), [inbox = inbox](const platform::DatabaseRead& read) {
        inbox->OnLookedUp(read.status, inbox->isNoServerData);
    });
}

void DatabaseController::PassiveLoginInFacebook(const std::string& fbToken) {
    if (!Auth()) return;
    // Only a failure makes the player a guest again. A cancelled attempt leaves the login type as
    // it was, and success needs no further step.
    Auth()->SignIn({platform::Credential::Provider::Social, fbToken}, [inbox = inbox](Outcome outcome, const auto&) {
        if (outcome == Outcome::Cancelled) return log::Info("PassiveAuthen was canceled.");
        if (outcome == Outcome::Completed) return log::Info("PassiveAuthen was Success.");
        log::Info("PassiveAuthen was Failded.");
        inbox->passiveAuthFailed = true;
    });
}

void DatabaseController::OnUpdate() {
    if (!inbox) return;
    // The branches are exclusive, so at most one event is handled per frame. The others keep their
    // flags for later frames, in the order of this chain.
    if (inbox->isNoServerData.exchange(false)) {
        OnNoServerData();
    } else if (inbox->pulldata.exchange(false)) {
        // The first look only established that a record exists; its content is downloaded and
        // checked by this second read.
        GetData(UserId());
    } else if (inbox->IsNewUser.exchange(false)) {
        // Set before `dataReady`, whose branch runs in a later frame and ends in
        // `StartWithoutCloudCopy`, where this mark is used up.
        isNewAccount = true;
        inbox->dataReady = true;
    } else if (inbox->passiveAuthFailed.exchange(false)) {
        SetLoginType(LoginType::Guest);
        DespawnLoadingOverlay();
    } else if (inbox->dataReady.exchange(false)) {
        DespawnLoadingOverlay();
        Reconcile();
    } else if (inbox->lookedBeforePush.exchange(false)) {
        // Cleared before the push is decided, so that the next `PostData` can look again whatever
        // the outcome.
        isLookingBeforePush = false;
        PushUnlessOvertaken(std::exchange(inbox->beforePush, {}));
    } else if (inbox->pushLanded.exchange(false)) {
        OnPushTaken(inbox->landed);
    } else if (inbox->deleted.exchange(false)) {
        DespawnLoadingOverlay();
        ReloadAfterDeleteAcc();
    } else if (inbox->deleteCancelled.exchange(false)) {
        isDeleting = false;
        DespawnLoadingOverlay();
    } else if (inbox->deleteFailed.exchange(false)) {
        isDeleting = false;
        DespawnLoadingOverlay();
        log::Error("can't delete data: {}", inbox->deleteError);
        InternetWaringPanel::Spawn();
    } else if (isPushWaiting && !IsLevelUnderWay()) {
        isPushWaiting = false;
        PostData();
    }
}

void DatabaseController::OnNoServerData() {
    DespawnLoadingOverlay();
    MarkAccountStatusChanged();
    // The user id is stored only in a save that has actually been loaded.
    if (Data().LoadData()) Data().SaveUserID(UserId());
}

void DatabaseController::GetData(const std::string& user) {
    Database().Read(PathOf(user), [inbox = inbox, user](const platform::DatabaseRead& read) {
        // A damaged or foreign record leaves the download empty, which `Reconcile` treats like
        // having no cloud copy.
        inbox->download = ParseDownload(read, user);
        if (!inbox->download) log::Info("Cant download player data, use local one");
        inbox->dataReady = true;
    });
}

void DatabaseController::Reconcile() {
    // An empty download becomes a default record, whose id is `NO_CLIENT`; the test below
    // recognizes it by that.
    data = std::exchange(inbox->download, std::nullopt).value_or(DatabaseClient{});
    if (!Data().LoadLocalData()) return;
    if (data.ClientID == DatabaseClient::NO_CLIENT) return StartWithoutCloudCopy();

    MarkAccountStatusChanged();
    const GameData& local = Data().GetGameData();
    // Having saved later proves nothing, since clocks differ: what counts is whether another device has pushed since
    // this one last saw the copy.
    if (data.ClientID == local.userID && LastSync(data.ClientID)) {
        // The cloud still holds what this device last saw or pushed, so the local save is a
        // continuation of it and is kept without asking.
        if (IsKnown(data)) return ProgressAfterLogin(false);
        // False means that nothing was taken and no chooser is there to ask, so the game starts
        // with the local save.
        if (!TakeOrAsk()) Data().PrepareGameData();
        return;
    }

    log::Info("data.ClientID != gd.userID{} gd.userID {}", data.ClientID, local.userID);
    // The local save belongs to someone else, or this device has no memory of the copy, so only
    // progress can decide. If neither save covers the other, the player is asked.
    const DatabaseClient::Better better = data.CompareData(local);
    if (better != DatabaseClient::Better::Neither) return ProgressAfterLogin(better == DatabaseClient::Better::Cloud);
    if (!AskWhichToKeep()) Data().PrepareGameData();
}

bool DatabaseController::IsKnown(const DatabaseClient& cloud) const {
    const auto sync = LastSync(cloud.ClientID);
    return sync && sync->Knows(cloud);
}

bool DatabaseController::TakeOrAsk() {
    const GameData& local = Data().GetGameData();
    const auto sync = LastSync(data.ClientID);
    // With 500 stored and a local `SaveTime` of 500, nothing was played here since the two were
    // equal, so the cloud copy wins even with less gold. At 620 it must cover the local save to
    // win unasked. A stored 0 means that the saves have parted, and does not count as a match.
    const bool isUnchanged = sync && sync->SaveTime != 0 && sync->SaveTime == local.SaveTime;
    if (data.IsWhole() && (isUnchanged || data.Covers(local))) {
        ProgressAfterLogin(true);
        return true;
    }
    return AskWhichToKeep();
}

void DatabaseController::StartWithoutCloudCopy() {
    log::Info("data.ClientID == null");
    Prefs().DeleteKey(pref::ACCOUNT_STATUS_CHANGED);
    // Set only for a social login that found no record. The local save then becomes the new
    // account's save and the player counts as logged in, which allows the first push.
    if (std::exchange(isNewAccount, false)) {
        // `PushableId` falls back on this id when the save has none.
        Prefs().SetString(pref::ATH_USER_ID, UserId());
        Data().SetIsNewUser(true);
        KeepLocalSaveFor(UserId());
    }
    Data().PrepareGameData();
}

bool DatabaseController::AskWhichToKeep() {
    // Without a chooser the caller has to decide what happens next. With one, `data` stays filled,
    // so that `ProgressAfterLogin` can apply the choice or `DeclineAccount` can drop it.
    auto* chooser = engine::Find<AccountChooser>();
    if (!chooser) return false;
    // The panel takes its titles from the login type as it opens, but the player is a guest until they have chosen.
    SetLoginType(LoginType::LoggedIn);
    chooser->ShowAccountChoice(Data().GetGameData(), data.GameData);
    SetLoginType(LoginType::Guest);
    return true;
}

// Carries out the decision: `writeOver` replaces the local save with the cloud copy, otherwise the
// local save is bound to the cloud user. Both ways end as logged in.
void DatabaseController::ProgressAfterLogin(bool writeOver) {
    if (data.ClientID == DatabaseClient::NO_CLIENT) return;
    // Emptying `data` makes a second call return at the check above, so one download is applied at
    // most once.
    DatabaseClient cloud = std::exchange(data, {});
    if (writeOver) {
        // The next `Reconcile` compares this id with the record's to see that both belong to the
        // same user.
        cloud.GameData.userID = cloud.ClientID;
        SetLoginType(LoginType::LoggedIn);
        Data().SaveData(std::move(cloud.GameData));
        // The `SaveTime` is read back after saving, so that it is the one the local save now
        // carries. As long as it stays the same, `TakeOrAsk` sees the save as unchanged.
        Remember({cloud.ClientID, cloud.DateTime, Data().GetGameData().SaveTime});
    } else {
        KeepLocalSaveFor(cloud.ClientID);
        // `SaveTime` is left at 0 because the local save differs from the cloud copy; a later
        // download must not replace it as if it were unchanged.
        Remember({cloud.ClientID, cloud.DateTime});
    }
    Data().PrepareGameData();
}

void DatabaseController::KeepLocalSaveFor(const std::string& user) {
    Data().SaveUserID(user);
    Data().SaveData(false);
    SetLoginType(LoginType::LoggedIn);
}

// The downloaded copy is dropped and the local save is left alone. As a guest, the player pushes
// nothing.
void DatabaseController::DeclineAccount() {
    data = {};
    SetLoginType(LoginType::Guest);
}

void DatabaseController::LogOutFacebook() {
    DeclineAccount();
    LevelDataController::Instance().lastestPassedLevel = nullptr;
    // Creates the key that `MarkAccountStatusChanged` looks for at the next login.
    Prefs().SetInt(pref::ACCOUNT_STATUS_CHANGED, 1);
    Social().LogOut();
    FirebaseServiceController::Instance().SignOutAuth();
}

void DatabaseController::LogoutAppleId() {
    // Being a guest is enough to stop pushes, since `PushableId` turns guests away.
    SetLoginType(LoginType::Guest);
}

std::string DatabaseController::UserId() const {
    // Empty without an auth; both `PushableId` and `DeleteAccount` stop at an empty id.
    return Auth() ? Auth()->CurrentUserId() : "";
}

void DatabaseController::PostData() {
    // Checked before the look is marked as under way; otherwise a refused push would leave the
    // mark set and block later ones.
    const auto id = PushableId();
    if (!id) return;
    // Another device may have pushed since this one last looked. A look that is under way pushes the latest save.
    if (std::exchange(isLookingBeforePush, true)) return;
    Database().Read(PathOf(*id), [inbox = inbox](const platform::DatabaseRead& read) {
        inbox->beforePush = read;
        inbox->lookedBeforePush = true;
    });
}

// Gives the id to push under, or none when pushing is not allowed: for a guest, during a deletion,
// or when the save is not the signed-in user's. It also writes the id into the save.
std::optional<std::string> DatabaseController::PushableId() {
    if (GetLoginType() == LoginType::Guest || isDeleting) return std::nullopt;
    GameData& save = Data().GetGameData();
    std::string id = save.userID.empty() ? Prefs().GetString(pref::ATH_USER_ID) : save.userID;
    // A save that belongs to one account must not land at the path of another that has signed in
    // since.
    if (id.empty() || id != UserId()) return std::nullopt;
    save.userID = id;
    return id;
}

void DatabaseController::PushUnlessOvertaken(const platform::DatabaseRead& read) {
    // Asked again because the player may have logged out or begun a deletion while the look was
    // under way.
    const auto id = PushableId();
    if (!id) return;
    if (read.status == ReadStatus::Failed) return log::Info("The cloud copy cannot be looked at, so nothing is pushed");
    // A path without a record needs no comparison and goes straight on to the write.
    if (read.status == ReadStatus::Value) {
        auto cloud = ParseDownload(read, *id);
        if (!cloud) return log::Warning("The cloud copy cannot be read, and is left as it is");
        // A copy that this device has neither seen nor pushed holds someone's newer progress, and
        // writing over it would lose that.
        if (!IsKnown(*cloud)) return OnOvertaken(std::move(*cloud));
    }
    GameData& save = Data().GetGameData();
    CloudSync sync = LastSync(*id).value_or(CloudSync{*id});
    // Stored before the write starts. If the game ends before the answer, a cloud copy with this
    // time is still recognized as its own. `DateTime` keeps the old value until the push is
    // confirmed.
    sync.Pushed = save.SaveTime;
    Remember(sync);
    log::Info("DatabaseClient.ClientID {}", *id);
    // The time is captured now, because the game may save again before the cloud answers.
    const auto onTaken = [inbox = inbox, dateTime = save.SaveTime](Outcome outcome) {
        // After a failed write `DateTime` stays as it was, so the older copy in the cloud is still
        // known and a later push can go ahead.
        if (outcome != Outcome::Completed) return;
        inbox->landed = dateTime;
        inbox->pushLanded = true;
    };
    Database().Write(PathOf(*id), DatabaseClient::ToJson(*id, save), onTaken);
}

void DatabaseController::OnPushTaken(std::int64_t dateTime) {
    const auto id = PushableId();
    if (!id) return;
    // Until the cloud has said so, the pushed copy is not proof that this device has nothing newer than the cloud.
    CloudSync sync = LastSync(*id).value_or(CloudSync{*id});
    // Uses the time of the push and not that of the current save. If 120 was pushed and the game
    // has saved at 130 since, the stored 120 shows that the local save has moved on.
    sync.DateTime = sync.SaveTime = dateTime;
    Remember(sync);
}

void DatabaseController::OnOvertaken(DatabaseClient cloud) {
    if (IsLevelUnderWay()) {
        // Replacing the save or asking the player would disturb the level. The record is dropped
        // here, since `OnUpdate` calls `PostData` afterwards and that reads it afresh.
        isPushWaiting = true;
        return log::Info("Another device has pushed since; this one waits for the end of the level");
    }
    log::Info("Another device has pushed since this one last looked");
    data = std::move(cloud);
    // With no decision possible the copy is forgotten and nothing is pushed; the next `PostData`
    // meets the same situation again.
    if (!TakeOrAsk()) data = {};
}

void DatabaseController::DeleteAccount() {
    // Needs a signed-in user, as an empty id names no record, and ignores a second request while
    // the first is running.
    if (UserId().empty() || isDeleting) return;
    isDeleting = true;  // a push that is still waiting would bring the record back
    SpawnLoadingOverlay();
    Database().Remove(PathOf(UserId()), [inbox = inbox](Outcome outcome, const std::string& error) {
        // Exactly one of the three flags is set. `isDeleting` stays on until `OnUpdate` handles
        // it, so pushes are refused up to then.
        if (outcome == Outcome::Failed) inbox->deleteError = error;
        (outcome == Outcome::Completed   ? inbox->deleted
         : outcome == Outcome::Cancelled ? inbox->deleteCancelled
                                         : inbox->deleteFailed) = true;
    });
}

// Runs only after the cloud has confirmed the removal, so a failed or cancelled deletion leaves
// the local data untouched.
void DatabaseController::ReloadAfterDeleteAcc() {
    isDeleting = false;
    auto& levels = LevelDataController::Instance();
    levels.currentLevel = levels.GetLevelData(1, 1);
    Prefs().DeleteAll();
    Prefs().Commit();
    for (const std::string& name : platform::GetFiles().List("")) {
        // Matches ".dat" anywhere in the name, so "save.dat.bak" goes as well as "save.dat".
        if (name.find(".dat") != std::string::npos) platform::GetFiles().Remove(name);
    }
    // Has to follow `DeleteAll`, because it writes the guest login type and the account status
    // flag, which would otherwise be wiped again.
    LogOutFacebook();
    Data().ResetAllData();
    EventDataController::Instance().ResetData();
    // Comes last, so that the login scene starts on data that has already been reset.
    SceneController::Instance().LoadScene(scene::RE_LOGIN, true);
}

void DatabaseController::SpawnLoadingOverlay() {
    // Removes an overlay that is still up, since only the newest one is remembered and an older
    // one could no longer be taken down.
    DespawnLoadingOverlay();
    activeLoadingPanel = SpawnBusyOverlay("account_loading");
}

void DatabaseController::DespawnLoadingOverlay() {
    // The pointer is cleared as it is read, so calling this with no overlay up, or twice in a row,
    // does nothing.
    if (const auto panel = std::exchange(activeLoadingPanel, nullptr)) panel->Destroy();
}

// This notice and the two below are not kept in `activeLoadingPanel`, so `DespawnLoadingOverlay`
// does not remove them.
void DatabaseController::SpawnRestoreOverlay() {
    NoticePanel::Spawn({"restore_done", "restore_done_title"_tr, "icons/tick", "restore_done_message"_tr});
}

void DatabaseController::SpawnRestoreFailOverlay() {
    NoticePanel::Spawn({"restore_failed", "restore_failed_title"_tr, "icons/alert", "restore_failed_message"_tr});
}

void DatabaseController::SpawnRemoveAdsSuccessOverlay() {
    NoticePanel::Spawn({"ads_removed", "ads_removed_title"_tr, "icons/no_ads", "ads_removed_message"_tr});
}

}  // namespace core
