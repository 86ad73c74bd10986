#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The consent SDK, which knows whether the player must be asked before ads are requested. It answers on the main
/// thread in a later frame.
class Consent {
public:
    enum class DebugGeography { Disabled, EEA };

    struct RequestParameters {
        bool tagForUnderAgeOfConsent = false;
        DebugGeography debugGeography = DebugGeography::Disabled;
        std::vector<std::string> testDeviceIds;
    };

    using FormError = std::optional<std::string>;
    using Callback = std::function<void(const FormError&)>;

    virtual ~Consent() = default;

    virtual void Update(const RequestParameters& parameters, Callback onUpdated) = 0;
    /// Calls back also when no form was needed.
    virtual void LoadAndShowFormIfRequired(Callback onDismissed) = 0;
    virtual bool CanRequestAds() const = 0;
};

Consent& GetConsent();

}  // namespace platform
