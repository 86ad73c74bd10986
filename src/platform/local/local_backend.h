#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/http.h"
#include "platform/local/journal.h"

namespace platform {

/// The maker's servers, in process: accounts, analytics, gift codes, mail, rankings, house ads, the game's legacy
/// calls and its campaigns. What it has to offer comes from "stand_ins/backend.json", and what the player has used
/// up is kept in the data folder. The setting "stand_in_backend" makes it fail.
class LocalBackend {
public:
    LocalBackend();
    ~LocalBackend();

    HttpResponse Answer(const HttpRequest& request);

    /// Replaces the members of the built-in content that this JSON object names. In its texts, "{base}" stands for
    /// the address that the backend was reached at.
    void SetContent(std::string_view json);
    /// Served as "{base}/creatives/NAME".
    void AddCreative(const std::string& name, std::string bytes) { creatives[name] = std::move(bytes); }
    /// Every token handed out so far is answered with 401 from now on.
    void ExpireTokens() { ++tokenGeneration; }

    /// Requests as "METHOD path" with their query and body, and each event of a batch under its own name. Neither
    /// tokens nor the app's id are entered.
    Journal journal{"local/backend.jsonl"};

private:
    class Exchange;
    struct Records;

    Records& GetRecords();

    std::unique_ptr<Records> records;
    std::map<std::string, std::string> creatives;
    int tokenGeneration = 0;
};

/// Hands requests for `STAND_IN_ADDRESS` to the stand-in backend, and all others to the network.
class RoutingHttp : public Http {
public:
    RoutingHttp(LocalBackend& backend, Http& network) : backend(backend), network(network) {}

    std::unique_ptr<HttpTransfer> Start(HttpRequest request) override;

private:
    LocalBackend& backend;
    Http& network;
};

}  // namespace platform
