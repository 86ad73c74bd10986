#pragma once

#include "pexa_sdk/core/pexa_client_base.h"

namespace Pexa {

/// Where a call goes: one of the three base addresses, and a path that may hold "{0}".
struct Endpoint {
    std::string DomainHelper::*domain;
    const char* path;
    const char* method = "GET";
};

/// One call of a service. It needs a login, and does nothing at all while there is no client.
class BackendCall {
public:
    explicit BackendCall(const Endpoint& endpoint);

    /// A segment that would change the endpoint is not sent: the call fails with `REFUSED_ARGUMENT` instead.
    BackendCall& InPath(const std::string& segment);
    BackendCall& InQuery(const std::string& value);
    /// Already escaped.
    BackendCall& Replacing(const std::string& placeholder, const std::string& text);
    BackendCall& WithBody(const ISerializableObject& body);

    template <class T>
    void Read(PexaClientBase::Success<T> onAnswer, TextCallback onError = {}) const {
        if (MaySend(onError)) client->SendRequest<T>(request, std::move(onAnswer), std::move(onError));
    }

    void ReadText(TextCallback onAnswer, TextCallback onError = {}) const;

    /// An answer that is no JSON array of `Raw` is logged, and gives no callback.
    template <class Raw, class Item>
    void ReadList(std::function<void(const std::vector<Item>&)> onList) const {
        Read<std::vector<Raw>>([onList](const auto& raws) {
            if (raws && onList) onList(std::vector<Item>(raws->begin(), raws->end()));
        });
    }

    static constexpr const char* REFUSED_ARGUMENT = "Invalid request!";

private:
    bool MaySend(const TextCallback& onError) const;

    PexaClientBase* client;
    RequestInfo request;
    bool isRefused = false;
};

/// Runs a callback unless it is absent.
template <class Callback, class... Arguments>
void Notify(const Callback& callback, const Arguments&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace Pexa
