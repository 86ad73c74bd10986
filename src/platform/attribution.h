#pragma once

#include <map>
#include <string>

namespace platform {

/// The attribution SDK, which learns what installs, purchases and ads have earned.
class Attribution {
public:
    using Values = std::map<std::string, std::string>;

    /// Hears where the install or the launch came from.
    class ConversionListener {
    public:
        virtual ~ConversionListener() = default;

        virtual void onConversionDataSuccess(const std::string& /*conversionData*/) {}
        virtual void onConversionDataFail(const std::string& /*error*/) {}
        virtual void onAppOpenAttribution(const std::string& /*attributionData*/) {}
        virtual void onAppOpenAttributionFailure(const std::string& /*error*/) {}
    };

    struct AdRevenue {
        std::string monetisationNetwork;
        std::string mediationNetwork;
        double revenue = 0;
        std::string currency;
        Values additionalParameters;
    };

    virtual ~Attribution() = default;

    virtual void Initialise(const std::string& developerKey, const std::string& appId,
                            ConversionListener& listener) = 0;
    virtual void Start() = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
    virtual void SendEvent(const std::string& name, const Values& values) = 0;
};

Attribution& GetAttribution();

}  // namespace platform
