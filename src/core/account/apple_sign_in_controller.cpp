/*
 * Turns a platform sign-in into a cloud user. Both entry points make a random nonce, send its hash
 * to the platform, and pass the returned credential with the raw nonce to
 * `PerformFirebaseAuthentication`. That starts a sequence which waits frame by frame for the
 * cloud's answer, then calls back with the user id. Each failure along the way ends in `GiveUp`,
 * and the callback is not called.
 */
#include "core/account/apple_sign_in_controller.h"

#include <atomic>

#include "core/account/database_controller.h"
#include "core/config/firebase_service_controller.h"
#include "core/data/data_controller.h"
#include "engine/log.h"
#include "platform/crypto.h"
#include "platform/preferences.h"

namespace core {
namespace {

using platform::Outcome;

constexpr const char* APPLE_USER_ID_KEY = "AppleUserId";
constexpr int NONCE_LENGTH = 32;

// Callers put up the overlay before they start a login, so every path that ends without the
// callback has to come through here, or the overlay would stay.
void GiveUp() {
    DatabaseController::Instance().DespawnLoadingOverlay();
    Data().LoadData();
}

platform::PlatformSignIn& SignIn() {
    return engine::Use<platform::PlatformSignIn>();
}

}  // namespace

void AppleSignInController::PerformLoginWithAppleIdAndFirebase(Callback callback) {
    if (!SignIn().IsSupported()) return GiveUp();
    const std::string rawNonce = GenerateRandomString(NONCE_LENGTH);
    // The nonce and the callback are captured by value, because the answer can come after this
    // method has returned.
    const auto done = [this, rawNonce, callback](const platform::PlatformSignInResult& result) {
        if (!result.credential) return GiveUp();
        platform::Prefs().SetString(APPLE_USER_ID_KEY, result.credential->userId);
        PerformFirebaseAuthentication(*result.credential, rawNonce, callback);
    };
    // The platform sees only the hash, which it puts into the identity token. The cloud later gets
    // the raw nonce, hashes it and compares, so a token from another login does not match.
    SignIn().LogIn(GenerateSHA256NonceFromRawNonce(rawNonce), Guarded(done));
}

void AppleSignInController::AttemptQuickLogin(Callback callback) {
    if (!SignIn().IsSupported()) return GiveUp();
    const std::string rawNonce = GenerateRandomString(NONCE_LENGTH);
    const auto done = [this, rawNonce, callback](const platform::PlatformSignInResult& result) {
        // Unlike the full login, this path does not store the Apple user id, and it logs why it
        // failed.
        if (result.credential) return PerformFirebaseAuthentication(*result.credential, rawNonce, callback);
        engine::log::Warning("Quick Login Failed {} {}", platform::NameOf(result.errorCode), result.error);
        GiveUp();
    };
    SignIn().QuickLogIn(GenerateSHA256NonceFromRawNonce(rawNonce), Guarded(done));
}

void AppleSignInController::PerformFirebaseAuthentication(const platform::PlatformCredential& credential,
                                                          const std::string& rawNonce, Callback callback) {
    // The sequence uses this pointer without a check, so a missing auth has to be caught here.
    if (!FirebaseServiceController::Instance().GetFirebaseAuth()) return GiveUp();
    Start(IEHandleSignInWithUser(
        {platform::Credential::Provider::Platform, credential.identityToken, rawNonce, credential.authorizationCode},
        std::move(callback)));
}

// The parameters are taken by value because the sequence is still running after its caller has
// returned.
engine::Sequence AppleSignInController::IEHandleSignInWithUser(platform::Credential credential, Callback callback) {
    struct Answer {
        Outcome outcome = Outcome::Failed;
        std::string user;
        std::atomic<bool> hasArrived = false;
    };
    // Shared with the cloud's callback, so that an answer arriving after the sequence is gone
    // still has somewhere to be written.
    const auto answer = std::make_shared<Answer>();
    FirebaseServiceController::Instance().GetFirebaseAuth()->SignIn(credential,
                                                                    [answer](Outcome outcome, const std::string& user) {
                                                                        answer->outcome = outcome;
                                                                        answer->user = user;
                                                                        // Set last: once the waiting loop sees this flag,
                                                                        // the outcome and the user are complete, even if
                                                                        // they were written on another thread.
                                                                        answer->hasArrived = true;
                                                                    });
    while (!answer->hasArrived) co_await engine::NextFrame();

    if (answer->outcome == Outcome::Completed) co_return callback(answer->user);
    engine::log::Info("Firebase auth was {}", answer->outcome == Outcome::Cancelled ? "canceled" : "failed");
    GiveUp();
}

std::string AppleSignInController::GenerateRandomString(int length, const Pexa::PexaUtils::RandomBytes& randomBytes) {
    return Pexa::PexaUtils::GenerateRandomString(length, randomBytes);
}

std::string AppleSignInController::GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    return platform::Sha256Hex(rawNonce);
}

}  // namespace core
