#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/date_time.h"

/// The cloud suite: remote configuration, authentication and a JSON database. No call answers before it returns.
namespace platform {

struct FetchInfo {
    enum class Status { Pending, Success, Throttled, Error };

    Status status = Status::Pending;
    engine::DateTime fetchTime;
    engine::DateTime throttledEndTime;
};

/// Texts by key that can change without a new release. Answers come on the main thread.
class RemoteConfig {
public:
    /// Hears what went wrong, or "" when nothing did.
    using Done = std::function<void(const std::string& problem)>;

    virtual ~RemoteConfig() = default;

    /// Checks, and mends where it can, what the whole suite needs on this device.
    virtual void CheckDependencies(Done done) = 0;
    /// Asks the server, however fresh the last answer is. The values wait for `Activate`.
    virtual void Fetch(Done done) = 0;
    virtual FetchInfo LastFetch() const = 0;
    virtual void Activate(std::function<void()> done) = 0;
    /// The active value; "" when there is none.
    virtual std::string GetString(const std::string& key) const = 0;
};

enum class Outcome { Completed, Cancelled, Failed };

/// Proof of a login elsewhere. It is a secret: never log or store it.
struct Credential {
    enum class Provider { Social, Platform };

    Provider provider;
    std::string token;
    /// For the platform's sign-in only.
    std::string rawNonce;
    std::string authorizationCode;
};

/// Turns a login into a cloud user, who stays signed in from one run to the next. Answers may come on any thread.
class CloudAuth {
public:
    virtual ~CloudAuth() = default;

    virtual void SignIn(const Credential& credential, std::function<void(Outcome, const std::string& userId)> done) = 0;
    /// "" when nobody is signed in.
    virtual std::string CurrentUserId() const = 0;
    virtual void SignOut() = 0;
};

struct DatabaseRead {
    enum class Status { Failed, NoSnapshot, NoValue, Value };

    Status status = Status::Failed;
    std::string json;
};

/// JSON by path. A user reaches only "/" + their own id. Answers may come on any thread, and so may calls to `Read`.
class CloudDatabase {
public:
    virtual ~CloudDatabase() = default;

    virtual void Read(const std::string& path, std::function<void(const DatabaseRead&)> done) = 0;
    /// `done` hears whether the cloud has taken the value.
    virtual void Write(const std::string& path, std::string json, std::function<void(Outcome)> done) = 0;
    /// `error` says what went wrong when the removal failed.
    virtual void Remove(const std::string& path, std::function<void(Outcome, const std::string& error)> done) = 0;
};

}  // namespace platform
