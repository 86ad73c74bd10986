#pragma once

#include "pexa_sdk/core/pexa_client_base.h"

namespace Pexa {

/// The client that a scene holds: it speaks JSON, and exactly one lives across scenes.
class PexaCore : public PexaClientBase {
public:
    explicit PexaCore(ClientSettings settings, bool isDecoy = false)
        : PexaClientBase(std::move(settings)), isDecoy(isDecoy) {}

    /// When no client was placed, this logs an error and makes a placeholder that never logs in.
    static PexaCore& Instance();

    using PexaClientBase::GetLoginInfo;
    const IPexaRequestResolver& GetRequestResolver() const override { return requestResolver; }
    const IPexaResponseResolver& GetResponseResolver() const override { return responseResolver; }

private:
    LoginInfo GetLoginInfo(const std::string& appId) const override { return {appId, LoginInfo::OS_OTHER}; }
    void OnCreate() override;

    PexaRequestResolver requestResolver;
    JsonResonseResolver responseResolver;
    const bool isDecoy;
};

}  // namespace Pexa
