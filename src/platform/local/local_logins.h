#pragma once

#include "platform/local/stand_in.h"
#include "platform/logins.h"

namespace platform {

/// Both stand-in logins show a notice for a moment, then log in as the setting "login_account". While that is empty,
/// they act as if the player had cancelled.
class LocalLogin : public StandIn {
protected:
    /// Hears the account, or "".
    void AskPlayer(std::function<void(const std::string&)> done) const;
};

class LocalSocialLogin : public SocialLogin, public LocalLogin {
public:
    bool IsInitialized() const override { return isInitialized; }
    void Initialize(std::function<void()> done, std::function<void(bool)> onCovered) override;
    void ActivateApp() override {}
    void LogIn(const std::vector<std::string>& readPermissions, std::function<void()> done) override;
    std::optional<std::string> AccessToken() const override { return token; }
    void LogOut() override { token.reset(); }

private:
    bool isInitialized = false;
    std::optional<std::string> token;
};

class LocalPlatformSignIn : public PlatformSignIn, public LocalLogin {
public:
    bool IsSupported() const override { return true; }
    void LogIn(const std::string& hashedNonce, Done done) override;
    void QuickLogIn(const std::string& hashedNonce, Done done) override;
};

}  // namespace platform
