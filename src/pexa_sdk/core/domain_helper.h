#pragma once

#include <string>

namespace Pexa {

enum class Environment { Production, Development };
enum class RequestContentType { Json, MessagePack };

/// The backend's three base addresses, taken from the settings.
struct DomainHelper {
    std::string domainPexa;  ///< accounts, analytics, time, user properties, gift codes
    std::string domainGame;  ///< mail, ranking events, invite count
    std::string domainAds;   ///< house ads

    static std::string FormatUrl(const std::string& domain, const char* api) { return domain + api; }

    void SetDomain(Environment environment);
    std::string GetLoginUrl(RequestContentType contentType) const;
    std::string GetLogEventUrl(RequestContentType contentType) const;
};

}  // namespace Pexa
