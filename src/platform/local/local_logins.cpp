/*
 * Answers both logins without a network. Each call waits through StandIn::Later, reads the account
 * from the settings, and hands LocalCloudAuth::MakeToken the account with the nonce's hash, or
 * with an empty hash for the social login. An empty account stands for every failure; the platform
 * login then asks NoAccount which it was.
 */
#include "platform/local/local_logins.h"

#include "engine/engine.h"
#include "platform/device.h"
#include "platform/local/local_cloud.h"
#include "platform/settings.h"

namespace platform {
namespace {

using namespace engine;

constexpr float NOTICE_SECONDS = 1.2f;

// Read when the answer is due, so a change of setting or connection while the notice shows still
// counts.
std::string Account() {
    return GetDevice().IsOnline() ? GetSettings().Text("login_account") : "";
}

/// Why `Account` gave nobody.
PlatformSignInResult NoAccount() {
    // Asked first, because an offline device gives no account even when the setting names one.
    if (!GetDevice().IsOnline()) return {.errorCode = SignInErrorCode::Failed, .error = "The device is offline"};
    return {.errorCode = SignInErrorCode::Canceled, .error = "No account was chosen"};
}

Object& ShowNotice() {
    Object& root = GetScenes().Persistent().AddRoot("test_login");
    root.Add<Canvas>(layer::SYSTEM);
    Object& banner = root.AddChild("banner", {0, -90}, {1000, 96}).Anchored(anchor::TOP);
    banner.Add<Box>(BoxStyle{.top = Color::Hex(0x2b3140), .radius = 24});
    banner.AddChild("notice", {}, {940, 70}).Add<Text>("test_login_notice"_tr, TextStyle{.size = 40});
    return root;
}

PlatformSignInResult ResultFor(const std::string& account, const std::string& hashedNonce) {
    if (account.empty()) return NoAccount();
    return {PlatformCredential{account, LocalCloudAuth::MakeToken(account, hashedNonce), "local"}};
}

}  // namespace

void LocalLogin::AskPlayer(std::function<void(const std::string&)> done) const {
    Later(
        [notice = Ref(ShowNotice()), done] {
            // The notice may have gone before the delay ended.
            if (notice) notice->Destroy();
            done(Account());
        },
        NOTICE_SECONDS);
}

void LocalSocialLogin::Initialize(std::function<void()> done, std::function<void(bool)>) {
    Later([this, done] {
        isInitialized = true;
        done();
    });
}

void LocalSocialLogin::LogIn(const std::vector<std::string>&, std::function<void()> done) {
    AskPlayer([this, done](const std::string& account) {
        // A login without an account also drops the token of an earlier one.
        token = account.empty() ? std::nullopt : std::optional(LocalCloudAuth::MakeToken(account, ""));
        done();
    });
}

void LocalPlatformSignIn::LogIn(const std::string& hashedNonce, Done done) {
    AskPlayer([hashedNonce, done](const std::string& account) { done(ResultFor(account, hashedNonce)); });
}

void LocalPlatformSignIn::QuickLogIn(const std::string& hashedNonce, Done done) {
    // Shows no notice, and waits only for ANSWER_DELAY.
    Later([hashedNonce, done] { done(ResultFor(Account(), hashedNonce)); });
}

}  // namespace platform
