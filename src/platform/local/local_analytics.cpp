/*
 * Turns analytics calls into journal entries. Parameters and ad revenue come in types that the
 * journal cannot write as wanted, so each is wrapped in a record whose Describe names its fields.
 */
#include "platform/local/local_analytics.h"

namespace platform {
namespace {

struct ParameterObject {
    Analytics::Parameters parameters;

    // Makes each parameter a member of one flat object, with the variant unpacked so that a number
    // stays a number and a text a text.
    void Describe(engine::json::Fields& field) {
        for (auto& parameter : parameters) {
            std::visit([&](auto& value) { field(parameter.name, value); }, parameter.value);
        }
    }
};

struct RevenueRecord : Attribution::AdRevenue {
    void Describe(engine::json::Fields& field) {
        field("monetisationNetwork", monetisationNetwork)("mediationNetwork", mediationNetwork);
        field("revenue", revenue)("currency", currency)("additionalParameters", additionalParameters);
    }
};

}  // namespace

void LocalAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    journal.Add(name, ParameterObject{parameters});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // A property "tier" set to "gold" is entered with the data {"tier": "gold"}.
    journal.Add("user_property", ParameterObject{{{name, value}}});
}

void LocalAttribution::Initialise(const std::string&, const std::string& appId, ConversionListener&) {
    journal.Add("initialise", Values{{"appId", appId}});
}

void LocalAttribution::LogAdRevenue(const AdRevenue& revenue) {
    journal.Add("ad_revenue", RevenueRecord{revenue});
}

}  // namespace platform
