/*
 * Turns a sign-in error code into fixed text.
 */
#include "platform/logins.h"

namespace platform {

std::string_view NameOf(SignInErrorCode code) {
    // Without a default case, a compiler can warn when a new code is missing here.
    switch (code) {
        case SignInErrorCode::Unknown:
            return "Unknown";
        case SignInErrorCode::Canceled:
            return "Canceled";
        case SignInErrorCode::InvalidResponse:
            return "InvalidResponse";
        case SignInErrorCode::NotHandled:
            return "NotHandled";
        case SignInErrorCode::Failed:
            return "Failed";
        case SignInErrorCode::NotInteractive:
            return "NotInteractive";
    }
    // Reached only by a number outside the enum.
    return "Unknown";
}

}  // namespace platform
