#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/http.h"

namespace support {

/// The stand-in backend behind a real HTTP server on loopback. While it exists, every address in the settings leads
/// to it, each under a first path segment that names its role ("/account/api/auth/login").
///
/// It also takes the place of the platform's HTTP, only to hold each request until libcurl is done with it, so that
/// every answer arrives in the next frame however slow the machine is.
class BackendServer : public platform::Http {
public:
    /// As it came over the wire; its `url` is the path and the query.
    using Request = platform::HttpRequest;

    static constexpr int HANG = -1;

    BackendServer();
    ~BackendServer() override;

    std::unique_ptr<platform::HttpTransfer> Start(platform::HttpRequest request) override;

    std::string Address() const;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    /// From now on, requests whose path holds `part` get this answer. A status of `HANG` gives none.
    void Reply(std::string part, int status, std::string body = {}, Headers headers = {});
    void ReplyNormally();
    /// From now on, connections are refused.
    void Stop();

    /// The requests since the last call.
    std::vector<Request> Take();
    /// The same, as "METHOD url body".
    std::vector<std::string> TakeLines();

private:
    struct State;

    std::unique_ptr<State> state;
};

/// An uncompressed picture of one colour.
std::string SolidPicture(int width, int height, unsigned rgb);
/// An uncompressed video with one frame a second, each brighter than the last.
std::string BrighteningVideo(int frames);

}  // namespace support
