#pragma once

#include <map>
#include <memory>

#include "platform/cloud.h"
#include "platform/local/stand_in.h"

namespace platform {

class Files;

/// Remote configuration from a file in the data folder: one JSON object, whose members are the values. It needs no
/// network. The setting "cloud_fails" makes this stand-in, and the two below, fail at a chosen step.
class LocalRemoteConfig : public RemoteConfig, public StandIn {
public:
    static constexpr const char* FILE_NAME = "remote_config.json";

    LocalRemoteConfig();

    void CheckDependencies(Done done) override;
    void Fetch(Done done) override;
    FetchInfo LastFetch() const override { return lastFetch; }
    void Activate(std::function<void()> done) override;
    std::string GetString(const std::string& key) const override;

    /// Changes the file and the active value.
    void Publish(const std::string& key, std::string value);

private:
    using Values = std::map<std::string, std::string>;

    static Values ReadFile();

    Values active, fetched;
    FetchInfo lastFetch;
};

/// Accepts the credentials of the stand-in logins, and remembers its user in the data folder.
class LocalCloudAuth : public CloudAuth, public StandIn {
public:
    LocalCloudAuth();

    void SignIn(const Credential& credential, std::function<void(Outcome, const std::string&)> done) override;
    std::string CurrentUserId() const override { return userId; }
    void SignOut() override;

    /// The token that the stand-in logins hand out for an account; `hashedNonce` is empty for the social one.
    static std::string MakeToken(const std::string& account, const std::string& hashedNonce);

private:
    std::string userId;
};

/// One file for each user, in the data folder or in the folder that the setting "cloud_folder" names. Two data
/// folders that name the same one are two devices.
class LocalCloudDatabase : public CloudDatabase, public StandIn {
public:
    explicit LocalCloudDatabase(const CloudAuth& auth);
    ~LocalCloudDatabase() override;

    void Read(const std::string& path, std::function<void(const DatabaseRead&)> done) override;
    void Write(const std::string& path, std::string json, std::function<void(Outcome)> done) override;
    void Remove(const std::string& path, std::function<void(Outcome, const std::string& error)> done) override;

    /// Where a user's record lies in the cloud's folder.
    static std::string FileOf(const std::string& userId) { return "cloud/users/" + userId + ".json"; }

private:
    /// None when the step is set to fail, the device is offline or the path is not the signed-in user's.
    std::optional<std::string> Admit(const std::string& path, const char* step) const;
    Files& Storage();

    const CloudAuth& auth;
    std::unique_ptr<Files> sharedFolder;
};

}  // namespace platform
