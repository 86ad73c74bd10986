#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

/// A named text, whole number or real number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

/// The cloud suite's analytics. It takes every event without an answer.
///
///     GetAnalytics().LogEvent("energy", {{"click", 1}});
class Analytics {
public:
    using Parameters = std::vector<AnalyticsParameter>;

    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

Analytics& GetAnalytics();

}  // namespace platform
