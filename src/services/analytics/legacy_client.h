#pragma once

#include <functional>
#include <string>

#include "engine/component.h"
#include "services/analytics/tracking_records.h"

namespace platform {
struct HttpResponse;
}

namespace services {

/// The game's own small client of the backend, older than the SDK. It logs in once, keeps its token in protected
/// storage and posts tracking records; whatever is posted while logged out is dropped. The token goes only to the
/// address that issued it: after a change of address the client is logged out, and the next start logs in there.
class LegacyClient : public engine::Component {
public:
    using TextCallback = std::function<void(const std::string&)>;

    bool IsLoggedIn() const;
    void Login();

    /// Carries a level's "start", "win", "lose" and "quit" alike.
    void LogLevelStart(const LevelTracking& levelTracking);
    void LogFirstWin(const FirstWinTracking& firstWinTracking);
    void LogQuest(int questId, const std::string& value);
    void CheckGiftCode(const std::string& code, TextCallback successCallback, TextCallback failCallback);

    /// `force` sends it even without a token.
    void PostRequest(const std::string& jsonRequest, const std::string& apiUrl, bool force = false,
                     TextCallback successCallback = {}, TextCallback errorCallback = {});
    /// To a full address, without the token.
    void PostData(const std::string& request, const std::string& url);
    static bool CanConnetInternet();

private:
    static constexpr int LOGINS_PER_RUN = 3;

    /// `issuer` is the address that the login went to.
    void OnLoginAnswer(const std::string& body, const std::string& issuer);
    void OnAnswer(const platform::HttpResponse& answer, const std::string& apiUrl, const TextCallback& successCallback,
                  const TextCallback& errorCallback);

    int retryCount = LOGINS_PER_RUN;
};

}  // namespace services
