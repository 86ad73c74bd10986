#pragma once

#include <optional>
#include <string>

#include "core/account/database_client.h"
#include "core/service.h"
#include "platform/cloud.h"

namespace core {

/// The values of the preference "LOGIN_TYPE".
enum class LoginType { LoggedIn = 1, Guest = 2, Platform = 3 };

LoginType GetLoginType();
void SetLoginType(LoginType type);

/// Binds the save to an account: logs in, reconciles the local save with the cloud copy, pushes saves while logged
/// in, and deletes the account. A login, however it ends, goes on into the game, unless the player has to choose.
class DatabaseController : public Service<DatabaseController, LaterCopy::DestroysItself> {
public:
    void LoginWithFaceBook();
    void LoginWithAppleID();
    void QuickLoginWithAppleID();
    void PassiveLoginInFacebook(const std::string& fbToken);
    void LogOutFacebook();
    void LogoutAppleId();
    /// The signed-in cloud user; empty when there is none.
    std::string UserId() const;
    /// The id on the cloud copy last downloaded.
    const std::string& ClientId() const { return data.ClientID; }

    /// Pushes the save, when logged in and the cloud copy is known to be this save's, unless another device has
    /// pushed since this one last read or wrote the copy. Then that copy is taken if this device has nothing that it
    /// lacks, and otherwise the player chooses.
    void PostData();
    /// Downloads that user's record, then reconciles.
    void GetData(const std::string& user);
    /// Ends the reconciliation with the cloud copy (`writeOver`) or the local save, logged in.
    void ProgressAfterLogin(bool writeOver);
    /// The player closed the account choice: they stay a guest with the local save.
    void DeclineAccount();
    /// Removes the cloud copy; once that is done, wipes the device and opens "ReLogin".
    void DeleteAccount();

    void SpawnLoadingOverlay();
    void DespawnLoadingOverlay();
    void SpawnRestoreOverlay();
    void SpawnRestoreFailOverlay();
    void SpawnRemoveAdsSuccessOverlay();

private:
    struct Inbox;

    void OnRegister() override;
    void OnUpdate() override;
    void StartSocialSdk();
    void BeginLogin();
    void AuthCallback();
    void AuthAppleIDCallBack(const std::string& user);
    void OnNoServerData();
    void Reconcile();
    /// Whether this device has seen that copy in the cloud, read or written.
    bool IsKnown(const DatabaseClient& cloud) const;
    /// Takes `data`, which another device has pushed, or asks. False when there is nobody to ask.
    bool TakeOrAsk();
    void StartWithoutCloudCopy();
    /// False when there is nobody to ask.
    bool AskWhichToKeep();
    /// The id that the save is pushed under, now stored in it; none when nothing may be pushed.
    std::optional<std::string> PushableId();
    void PushUnlessOvertaken(const platform::DatabaseRead& read);
    /// Waits for the end of a level, when there is one.
    void OnOvertaken(DatabaseClient cloud);
    void OnPushTaken(std::int64_t dateTime);
    void KeepLocalSaveFor(const std::string& user);
    void ReloadAfterDeleteAcc();

    DatabaseClient data;
    std::shared_ptr<Inbox> inbox;
    engine::Ref<engine::Object> activeLoadingPanel;
    bool isNewAccount = false;
    bool isDeleting = false;
    bool isLookingBeforePush = false;
    bool isPushWaiting = false;  ///< for the end of a level, because another device has pushed
};

}  // namespace core
