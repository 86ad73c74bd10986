#pragma once

#include <string>

#include "engine/component.h"
#include "pexa_sdk/core/pexa_utils.h"
#include "platform/cloud.h"
#include "platform/logins.h"

namespace core {

/// Signs in with the platform's own account and exchanges that for a cloud user. Any failure removes the loading
/// overlay and goes on into the game with the local save.
class AppleSignInController : public engine::Component {
public:
    /// Hears the cloud user's id, on the main thread.
    using Callback = std::function<void(const std::string&)>;

    void PerformLoginWithAppleIdAndFirebase(Callback callback);
    void AttemptQuickLogin(Callback callback);

    /// From the secure source unless another is given. Throws for a length below 1.
    static std::string GenerateRandomString(int length, const Pexa::PexaUtils::RandomBytes& randomBytes = {});
    static std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);

private:
    void PerformFirebaseAuthentication(const platform::PlatformCredential& credential, const std::string& rawNonce,
                                       Callback callback);
    engine::Sequence IEHandleSignInWithUser(platform::Credential credential, Callback callback);
};

}  // namespace core
