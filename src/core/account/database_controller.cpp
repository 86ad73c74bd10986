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

void MarkAccountStatusChanged() {
    if (Prefs().HasKey(pref::ACCOUNT_STATUS_CHANGED)) Prefs().SetInt(pref::ACCOUNT_STATUS_CHANGED, 1);
}

/// None for a download that failed, is damaged or is somebody else's.
std::optional<DatabaseClient> ParseDownload(const platform::DatabaseRead& read, const std::string& user) {
    if (read.status != ReadStatus::Value) return std::nullopt;
    auto record = engine::json::Parse<DatabaseClient>(read.json);
    if (record && (record->ClientID != user || !record->HasSave())) record.reset();
    return record;
}

}  // namespace

LoginType GetLoginType() {
    return LoginType(Prefs().GetInt(pref::LOGIN_TYPE, int(LoginType::Guest)));
}

void SetLoginType(LoginType type) {
    Prefs().SetInt(pref::LOGIN_TYPE, int(type));
}

/// Where the cloud's answers land, from whichever thread, for `OnUpdate` to act on.
struct DatabaseController::Inbox {
    std::atomic<bool> isNoServerData, pulldata, IsNewUser, passiveAuthFailed, dataReady, deleted, deleteCancelled,
        deleteFailed;
    /// Written before `dataReady` is set.
    std::optional<DatabaseClient> download;
    /// Written before `deleteFailed` is set.
    std::string deleteError;

    /// Sorts the first look at a user's path. `whenEmpty` is the flag for a user without a record.
    void OnLookedUp(ReadStatus status, std::atomic<bool>& whenEmpty) {
        if (status == ReadStatus::Failed) dataReady = true;
        if (status == ReadStatus::NoSnapshot) isNoServerData = true;
        if (status == ReadStatus::NoValue) whenEmpty = true;
        if (status == ReadStatus::Value) pulldata = true;
    }
};

void DatabaseController::OnRegister() {
    inbox = std::make_shared<Inbox>();
    GetObject().Add<AppleSignInController>();
    StartSocialSdk();
}

void DatabaseController::StartSocialSdk() {
    if (Social().IsInitialized()) return Social().ActivateApp();
    const auto onInitialized = [] {
        Social().IsInitialized() ? Social().ActivateApp() : log::Info("Failed to Initialize the Facebook SDK");
    };
    Social().Initialize(Guarded(onInitialized), Guarded([](bool covered) { engine::Time().scale = covered ? 0 : 1; }));
}

void DatabaseController::BeginLogin() {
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
    const auto token = Social().AccessToken();
    if (!token || !Auth()) {
        Data().LoadData();
        return DespawnLoadingOverlay();
    }
    // A guest until the two saves have been compared: whatever fails or is killed meanwhile, nothing gets pushed.
    SetLoginType(LoginType::Guest);
    MarkAccountStatusChanged();
    const auto onSignedIn = [inbox = inbox, &database = Database()](Outcome outcome, const std::string& user) {
        if (outcome != Outcome::Completed) {
            log::Info("SignInWithCredentialAsync {}",
                      outcome == Outcome::Cancelled ? "was canceled." : "encountered an error: ");
            inbox->dataReady = true;
            return;
        }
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
    Database().Read(PathOf(user), [inbox = inbox](const platform::DatabaseRead& read) {
        inbox->OnLookedUp(read.status, inbox->isNoServerData);
    });
}

void DatabaseController::PassiveLoginInFacebook(const std::string& fbToken) {
    if (!Auth()) return;
    Auth()->SignIn({platform::Credential::Provider::Social, fbToken}, [inbox = inbox](Outcome outcome, const auto&) {
        if (outcome == Outcome::Cancelled) return log::Info("PassiveAuthen was canceled.");
        if (outcome == Outcome::Completed) return log::Info("PassiveAuthen was Success.");
        log::Info("PassiveAuthen was Failded.");
        inbox->passiveAuthFailed = true;
    });
}

void DatabaseController::OnUpdate() {
    if (!inbox) return;
    if (inbox->isNoServerData.exchange(false)) {
        OnNoServerData();
    } else if (inbox->pulldata.exchange(false)) {
        GetData(UserId());
    } else if (inbox->IsNewUser.exchange(false)) {
        isNewAccount = true;
        inbox->dataReady = true;
    } else if (inbox->passiveAuthFailed.exchange(false)) {
        SetLoginType(LoginType::Guest);
        DespawnLoadingOverlay();
    } else if (inbox->dataReady.exchange(false)) {
        DespawnLoadingOverlay();
        Reconcile();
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
    }
}

void DatabaseController::OnNoServerData() {
    DespawnLoadingOverlay();
    MarkAccountStatusChanged();
    if (Data().LoadData()) Data().SaveUserID(UserId());
}

void DatabaseController::GetData(const std::string& user) {
    Database().Read(PathOf(user), [inbox = inbox, user](const platform::DatabaseRead& read) {
        inbox->download = ParseDownload(read, user);
        if (!inbox->download) log::Info("Cant download player data, use local one");
        inbox->dataReady = true;
    });
}

void DatabaseController::Reconcile() {
    data = std::exchange(inbox->download, std::nullopt).value_or(DatabaseClient{});
    if (!Data().LoadLocalData()) return;
    if (data.ClientID == DatabaseClient::NO_CLIENT) return StartWithoutCloudCopy();

    MarkAccountStatusChanged();
    const GameData& local = Data().GetGameData();
    if (data.ClientID == local.userID) {
        if (local.SaveTime > data.DateTime) return ProgressAfterLogin(false);
        // Being newer is no reason to give up the local progress for a copy that has lost its own.
        if (data.IsWhole()) return ProgressAfterLogin(true);
    }

    log::Info("data.ClientID != gd.userID{} gd.userID {}", data.ClientID, local.userID);
    const DatabaseClient::Better better = data.CompareData(local);
    if (better != DatabaseClient::Better::Neither) return ProgressAfterLogin(better == DatabaseClient::Better::Cloud);
    AskWhichToKeep();
}

void DatabaseController::StartWithoutCloudCopy() {
    log::Info("data.ClientID == null");
    Prefs().DeleteKey(pref::ACCOUNT_STATUS_CHANGED);
    if (std::exchange(isNewAccount, false)) {
        Prefs().SetString(pref::ATH_USER_ID, UserId());
        Data().SetIsNewUser(true);
        KeepLocalSaveFor(UserId());
    }
    Data().PrepareGameData();
}

void DatabaseController::AskWhichToKeep() {
    auto* chooser = engine::Find<AccountChooser>();
    if (!chooser) return Data().PrepareGameData();
    // The panel takes its titles from the login type as it opens, but the player is a guest until they have chosen.
    SetLoginType(LoginType::LoggedIn);
    chooser->ShowAccountChoice(Data().GetGameData(), data.GameData);
    SetLoginType(LoginType::Guest);
}

void DatabaseController::ProgressAfterLogin(bool writeOver) {
    if (data.ClientID == DatabaseClient::NO_CLIENT) return;
    DatabaseClient cloud = std::exchange(data, {});
    if (writeOver) {
        cloud.GameData.userID = cloud.ClientID;
        SetLoginType(LoginType::LoggedIn);
        Data().SaveData(std::move(cloud.GameData));
    } else {
        KeepLocalSaveFor(cloud.ClientID);
    }
    Data().PrepareGameData();
}

void DatabaseController::KeepLocalSaveFor(const std::string& user) {
    Data().SaveUserID(user);
    Data().SaveData(false);
    SetLoginType(LoginType::LoggedIn);
}

void DatabaseController::DeclineAccount() {
    data = {};
    SetLoginType(LoginType::Guest);
}

void DatabaseController::LogOutFacebook() {
    DeclineAccount();
    LevelDataController::Instance().lastestPassedLevel = nullptr;
    Prefs().SetInt(pref::ACCOUNT_STATUS_CHANGED, 1);
    Social().LogOut();
    FirebaseServiceController::Instance().SignOutAuth();
}

void DatabaseController::LogoutAppleId() {
    SetLoginType(LoginType::Guest);
}

std::string DatabaseController::UserId() const {
    return Auth() ? Auth()->CurrentUserId() : "";
}

void DatabaseController::PostData() {
    if (GetLoginType() == LoginType::Guest || isDeleting) return;
    GameData& save = Data().GetGameData();
    const std::string id = save.userID.empty() ? Prefs().GetString(pref::ATH_USER_ID) : save.userID;
    if (id.empty() || id != UserId()) return;
    save.userID = id;
    log::Info("DatabaseClient.ClientID {}", id);
    Database().Write(PathOf(id), DatabaseClient::ToJson(id, save));
}

void DatabaseController::DeleteAccount() {
    if (UserId().empty() || isDeleting) return;
    isDeleting = true;  // a push that is still waiting would bring the record back
    SpawnLoadingOverlay();
    Database().Remove(PathOf(UserId()), [inbox = inbox](Outcome outcome, const std::string& error) {
        if (outcome == Outcome::Failed) inbox->deleteError = error;
        (outcome == Outcome::Completed   ? inbox->deleted
         : outcome == Outcome::Cancelled ? inbox->deleteCancelled
                                         : inbox->deleteFailed) = true;
    });
}

void DatabaseController::ReloadAfterDeleteAcc() {
    isDeleting = false;
    auto& levels = LevelDataController::Instance();
    levels.currentLevel = levels.GetLevelData(1, 1);
    Prefs().DeleteAll();
    Prefs().Commit();
    for (const std::string& name : platform::GetFiles().List("")) {
        if (name.find(".dat") != std::string::npos) platform::GetFiles().Remove(name);
    }
    LogOutFacebook();
    Data().ResetAllData();
    EventDataController::Instance().ResetData();
    SceneController::Instance().LoadScene(scene::RE_LOGIN, true);
}

void DatabaseController::SpawnLoadingOverlay() {
    DespawnLoadingOverlay();
    activeLoadingPanel = SpawnBusyOverlay("account_loading");
}

void DatabaseController::DespawnLoadingOverlay() {
    if (const auto panel = std::exchange(activeLoadingPanel, nullptr)) panel->Destroy();
}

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
