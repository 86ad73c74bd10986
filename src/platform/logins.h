#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The two outside accounts that a player can log in with. Answers come on the main thread, in a later frame.
namespace platform {

/// A social network's login.
class SocialLogin {
public:
    virtual ~SocialLogin() = default;

    virtual bool IsInitialized() const = 0;
    /// `onCovered` hears when the network's own screens cover the game, and when they go.
    virtual void Initialize(std::function<void()> done, std::function<void(bool covered)> onCovered) = 0;
    virtual void ActivateApp() = 0;

    /// `done` runs however it ends; `AccessToken` then tells.
    virtual void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> done) = 0;
    /// None while nobody is logged in.
    virtual std::optional<std::string> AccessToken() const = 0;
    virtual void LogOut() = 0;
};

struct PlatformCredential {
    std::string userId;
    std::string identityToken;
    std::string authorizationCode;
};

/// Why a platform sign-in gave no credential.
enum class SignInErrorCode { Unknown, Canceled, InvalidResponse, NotHandled, Failed, NotInteractive };

/// The code's name, as the log writes it.
std::string_view NameOf(SignInErrorCode code);

struct PlatformSignInResult {
    std::optional<PlatformCredential> credential;
    /// When there is none.
    SignInErrorCode errorCode = SignInErrorCode::Unknown;
    std::string error;
};

/// The sign-in of the device's own platform. The identity token is bound to the nonce's hash.
class PlatformSignIn {
public:
    using Done = std::function<void(const PlatformSignInResult&)>;

    virtual ~PlatformSignIn() = default;

    virtual bool IsSupported() const = 0;
    /// Shows the platform's sheet, asking for the full name and e-mail address.
    virtual void LogIn(const std::string& hashedNonce, Done done) = 0;
    /// Without the sheet, for a player who has signed in before.
    virtual void QuickLogIn(const std::string& hashedNonce, Done done) = 0;
};

}  // namespace platform
