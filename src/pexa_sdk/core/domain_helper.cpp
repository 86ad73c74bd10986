/*
 * Picks the base addresses for an environment from the platform's settings, and builds the two
 * URLs whose path depends on the content type. SetDomain must run first, or the URLs hold only a
 * path.
 */
#include "pexa_sdk/core/domain_helper.h"

#include "platform/http.h"

namespace Pexa {

void DomainHelper::SetDomain(Environment environment) {
    if (environment == Environment::Development) {
        domainPexa = domainGame = domainAds = platform::BaseAddress("backend_development_base");
        return;
    }
    domainPexa = platform::BaseAddress("backend_account_base");
    domainGame = platform::BaseAddress("backend_game_base");
    domainAds = platform::BaseAddress("backend_ads_base");
}

std::string DomainHelper::GetLoginUrl(RequestContentType contentType) const {
    return FormatUrl(domainPexa,
                     contentType == RequestContentType::MessagePack ? "/api/auth/sdk/login" : "/api/auth/login");
}

std::string DomainHelper::GetLogEventUrl(RequestContentType contentType) const {
    // The two paths are easily confused: packed batches go to "event/batch", JSON ones to
    // "eventbatch".
    const bool isPacked = contentType == RequestContentType::MessagePack;
    return FormatUrl(domainPexa, isPacked ? "/api/analytic/log/event/batch" : "/api/analytic/log/eventbatch");
}

}  // namespace Pexa
