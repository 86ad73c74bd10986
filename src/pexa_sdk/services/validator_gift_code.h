#pragma once

#include <functional>
#include <string>

namespace Pexa::ValidatorGiftCode {

inline constexpr const char* SERVER_ERROR = "Server error!";

/// Asks the backend about a code. Success hands on the gift's text unread, so a caller that cannot read it (it may
/// even be empty) reports `SERVER_ERROR` and grants nothing. While the client is logged out, and when the backend
/// rejects its token, neither callback ever runs. Both may outlive the caller.
void RedeemGiftCode(const std::string& giftCode, std::function<void(const std::string& gift)> successCallback,
                    std::function<void(const std::string& error)> errorCallback);

}  // namespace Pexa::ValidatorGiftCode
