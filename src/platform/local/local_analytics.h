/*
 * Receives what the game reports to analytics, publisher analytics and attribution, and appends it
 * to one journal for each, in a file of its own. The calls keep no other state and depend on no
 * order among themselves.
 */
#pragma once

#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/local/journal.h"
#include "platform/publisher_analytics.h"

/// The three analytics sinks, each of which only keeps a journal.
namespace platform {

/// User properties are entered as "user_property" events.
class LocalAnalytics : public Analytics {
public:
    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    Journal journal{"local/analytics.jsonl"};
};

// The kind of log becomes the event's name and the record its data, so a record type has to be one
// that the JSON writer can describe.
class LocalPublisherAnalytics : public PublisherAnalytics {
public:
    void Initialise() override { journal.AddJson("initialise"); }
    void LogResource(const ResourceLog& record) override { journal.Add("resource", record); }
    void LogFunnel(const FunnelLog& record) override { journal.Add("funnel", record); }
    void LogLevel(const LevelLog& record) override { journal.Add("level", record); }
    void LogAd(const AdLog& record) override { journal.Add("ad", record); }
    void LogAdRevenue(const AdRevenueLog& record) override { journal.Add("ad_revenue", record); }
    void LogPurchase(const PurchaseLog& record) override { journal.Add("purchase", record); }

    Journal journal{"local/publisher.jsonl"};
};

/// The developer key stays out of its journal.
class LocalAttribution : public Attribution {
public:
    // Enters the app's id alone. The listener is not called, so no conversion data arrives from
    // here.
    void Initialise(const std::string& developerKey, const std::string& appId, ConversionListener& listener) override;
    void Start() override { journal.AddJson("start"); }
    void LogAdRevenue(const AdRevenue& revenue) override;
    // The event keeps its own name, so one called "start" reads like the entry of Start.
    void SendEvent(const std::string& name, const Values& values) override { journal.Add(name, values); }

    Journal journal{"local/attribution.jsonl"};
};

}  // namespace platform
