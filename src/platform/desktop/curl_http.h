#pragma once

#include "platform/http.h"

namespace platform {

/// Real HTTP and HTTPS, with certificates verified. Each request has a thread and a connection of its own, and
/// shares nothing with the game until it is done.
class CurlHttp : public Http {
public:
    std::unique_ptr<HttpTransfer> Start(HttpRequest request) override;
};

}  // namespace platform
