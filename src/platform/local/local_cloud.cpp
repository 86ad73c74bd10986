/*
 * Stands in for a cloud service with remote configuration, sign-in and one database record per
 * user, all kept in files. A token from MakeToken goes through SignIn, which derives a user id
 * from it, and the database admits a path only if it names that signed-in user. Answers go out
 * through Later. The setting "cloud_fails" names the one step that is to fail.
 */
#include "platform/local/local_cloud.h"

#include <nlohmann/json.hpp>

#include "engine/json.h"
#include "engine/log.h"
#include "engine/string_tools.h"
#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/desktop/disk_files.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace platform {
namespace {

constexpr const char* USER_FILE = "cloud/signed_in_user.txt";
// MakeToken cuts the account's hash to this length, and UserOf and IsUser check for it, so the
// three have to agree.
constexpr std::size_t ACCOUNT_DIGITS = 24;

bool IsSetToFail(std::string_view step) {
    return GetSettings().Text("cloud_fails") == step;
}

/// "" for a credential that no stand-in login made, or whose nonce is another request's.
std::string UserOf(const Credential& credential) {
    const bool isSocial = credential.provider == Credential::Provider::Social;
    const auto parts = engine::Split(credential.token, '.');
    if (parts.size() != 2 || parts[0].size() != ACCOUNT_DIGITS || !IsPlainFileName(parts[0])) return "";
    // A social token ends right after its dot; any other must carry the hash of this credential's
    // raw nonce, which ties it to the one request.
    if (parts[1] != (isSocial ? "" : Sha256Hex(credential.rawNonce))) return "";
    // The prefix keeps the same account name from two kinds of provider apart as two users.
    return (isSocial ? "s" : "p") + parts[0];
}

/// Whether it is a user that `UserOf` gives for a token of `MakeToken`.
bool IsUser(std::string_view user) {
    return user.size() == 1 + ACCOUNT_DIGITS && (user[0] == 's' || user[0] == 'p') &&
           user.find_first_not_of("0123456789abcdef", 1) == user.npos;
}

}  // namespace

LocalRemoteConfig::LocalRemoteConfig() {
    // As if an earlier run had activated them.
    if (!IsSetToFail("dependencies") && !IsSetToFail("fetch")) active = ReadFile();
}

void LocalRemoteConfig::CheckDependencies(Done done) {
    Later([done] { done(IsSetToFail("dependencies") ? "UnavailableOther" : ""); });
}

void LocalRemoteConfig::Fetch(Done done) {
    Later([this, done] {
        const bool fails = IsSetToFail("fetch");
        // A failed fetch leaves the values of the one before in place, though its status and time
        // are noted below.
        if (!fails) fetched = ReadFile();
        lastFetch = {fails ? FetchInfo::Status::Error : FetchInfo::Status::Success, UtcNow()};
        done(fails ? "the stand-in is set to fail" : "");
    });
}

void LocalRemoteConfig::Activate(std::function<void()> done) {
    // The values change at once, before done is called. Until then GetString goes on giving the
    // earlier ones, whatever has been fetched.
    active = fetched;
    Later(std::move(done));
}

std::string LocalRemoteConfig::GetString(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? "" : found->second;
}

void LocalRemoteConfig::Publish(const std::string& key, std::string value) {
    Values values = ReadFile();
    // Takes effect without a fetch, and the file's other values are kept because they were read
    // first.
    values[key] = active[key] = std::move(value);
    GetFiles().Write(FILE_NAME, engine::json::Write(values));
}

LocalRemoteConfig::Values LocalRemoteConfig::ReadFile() {
    const auto text = GetFiles().Read(FILE_NAME);
    if (!text) return {};
    // Reported when the text is valid JSON of another kind, as parsing then has no error to give.
    std::string error = "it is not an object";
    const auto tree = engine::json::Parse<engine::json::Json>(*text, &error);
    if (!tree || !tree->is_object()) {
        engine::log::Error("\"{}\" is ignored: {}", FILE_NAME, error);
        return {};
    }
    Values values;
    for (const auto& [key, value] : tree->items()) {
        // A string is taken without its quotes and anything else as its JSON text, so true becomes
        // "true" and 5 becomes "5".
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return values;
}

LocalCloudAuth::LocalCloudAuth() : userId(GetFiles().Read(USER_FILE).value_or("")) {
    // A missing file just means that nobody is signed in, which deserves no warning.
    if (!GetFiles().Exists(USER_FILE) || IsUser(userId)) return;
    engine::log::Warning("\"{}\" is damaged, and nobody is signed in", USER_FILE);
    userId.clear();
}

void LocalCloudAuth::SignIn(const Credential& credential, std::function<void(Outcome, const std::string&)> done) {
    // The credential is checked at the call, but the setting and the connection when the answer is
    // due. A failure leaves an earlier user signed in.
    Later([this, user = UserOf(credential), done] {
        if (user.empty() || IsSetToFail("sign_in") || !GetDevice().IsOnline()) return done(Outcome::Failed, "");
        userId = user;
        GetFiles().Write(USER_FILE, user);
        done(Outcome::Completed, user);
    });
}

void LocalCloudAuth::SignOut() {
    userId.clear();
    if (GetFiles().Exists(USER_FILE)) GetFiles().Remove(USER_FILE);
}

std::string LocalCloudAuth::MakeToken(const std::string& account, const std::string& hashedNonce) {
    // The nonce part is empty for a social login, as UserOf expects.
    return Sha256Hex(account).substr(0, ACCOUNT_DIGITS) + "." + hashedNonce;
}

LocalCloudDatabase::LocalCloudDatabase(const CloudAuth& auth) : auth(auth) {
    const std::string folder = GetSettings().Text("cloud_folder");
    // With a folder set, records live there in place of the game's own files.
    if (!folder.empty()) sharedFolder = std::make_unique<DiskFiles>(folder, Durability::Durable);
}

LocalCloudDatabase::~LocalCloudDatabase() = default;

void LocalCloudDatabase::Read(const std::string& path, std::function<void(const DatabaseRead&)> done) {
    using Status = DatabaseRead::Status;
    // Admission is settled at the call, while the file is looked at when the answer is due, so a
    // write made in between is seen.
    Later([this, file = Admit(path, "read"), done] {
        if (!file) return done({Status::Failed});
        // Tells a record that does not exist from one that cannot be read, which is reported as
        // Failed.
        if (!Storage().Exists(*file)) return done({Status::NoValue});
        const auto json = Storage().Read(*file);
        done({json ? Status::Value : Status::Failed, json.value_or("")});
    });
}

void LocalCloudDatabase::Write(const std::string& path, std::string json, std::function<void(Outcome)> done) {
    if (sharedFolder) sharedFolder->Poll();
    const auto file = Admit(path, "write");
    // Every reader sees a queued write at once, as a server's readers see what it has taken.
    if (file) Storage().WriteBehind(*file, std::move(json));
    // Completed says that the write was admitted and queued, not that it has reached the disk.
    Later([isTaken = file.has_value(), done] { done(isTaken ? Outcome::Completed : Outcome::Failed); });
}

void LocalCloudDatabase::Remove(const std::string& path, std::function<void(Outcome, const std::string& error)> done) {
    const auto file = Admit(path, "remove");
    // Removing a record that does not exist counts as success. The removal itself happens at the
    // call, and just its report waits.
    const std::string error = !file ? "offline, set to fail, or not the signed-in user's record"
                              : Storage().Exists(*file) && !Storage().Remove(*file) ? "the record could not be removed"
                                                                                    : "";
    Later([error, done] { done(error.empty() ? Outcome::Completed : Outcome::Failed, error); });
}

std::optional<std::string> LocalCloudDatabase::Admit(const std::string& path, const char* step) const {
    const std::string user = auth.CurrentUserId();
    // User "p1" may reach "/p1" and nothing else. The id becomes part of a file's name, so it must
    // be a plain one.
    if (IsSetToFail(step) || !GetDevice().IsOnline() || !IsPlainFileName(user) || path != "/" + user) {
        return std::nullopt;
    }
    return FileOf(user);
}

Files& LocalCloudDatabase::Storage() {
    return sharedFolder ? *sharedFolder : GetFiles();
}

}  // namespace platform
