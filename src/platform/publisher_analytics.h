/*
 * Declares plain records for events of play, ads and payments, and the abstract interface that
 * takes them. Each record's `Describe` passes its members by name to an `engine::json::Fields`, so
 * one list says how the record looks as JSON. A caller fills a record and hands it to the matching
 * method of the object that `GetPublisherAnalytics` returns.
 */
#pragma once

#include <string>

#include "engine/json.h"

namespace platform {

/// Whether goods come to the player or leave.
enum class FlowType { Source, Sink };
enum class LevelStatus { Fail, Pass };
enum class AdType { Interstitial, Reward };

// In every record, `level` is one running number over all restaurants.

struct ResourceLog {
    int level = 0;
    FlowType flow = FlowType::Source;
    std::string itemType;  ///< the place where it happened
    std::string itemId;
    std::string currency;
    int amount = 0;

    // The quoted names stand apart from the members' own, so renaming a member leaves its name in
    // the JSON as it was. A new member is left out until it is listed here too.
    void Describe(engine::json::Fields& field) {
        field("level", level)("flow", flow)("itemType", itemType)("itemId", itemId);
        field("currency", currency)("amount", amount);
    }
};

struct FunnelLog {
    int level = 0;
    std::string funnelName;
    std::string action;
    int priority = 0;

    void Describe(engine::json::Fields& field) {
        field("level", level)("funnelName", funnelName)("action", action)("priority", priority);
    }
};

struct LevelLog {
    int level = 0;
    int duration = 0;  ///< seconds
    int wave = 0;
    std::string difficulty;
    // A record whose status is never set counts as a failed level.
    LevelStatus status = LevelStatus::Fail;

    void Describe(engine::json::Fields& field) {
        field("level", level)("duration", duration)("wave", wave)("difficulty", difficulty)("status", status);
    }
};

// `AdsController::NoteShow` fills this by position, as level, type and placement, so moving a
// member means changing that call as well.
struct AdLog {
    int level = 0;
    AdType type = AdType::Interstitial;
    std::string placement;

    void Describe(engine::json::Fields& field) { field("level", level)("type", type)("placement", placement); }
};

struct AdRevenueLog {
    AdType type = AdType::Interstitial;
    std::string placement;
    std::string precision;
    std::string country;
    double revenue = 0;  ///< US dollars
    std::string network;
    std::string mediation;
    int level = 0;

    void Describe(engine::json::Fields& field) {
        field("type", type)("placement", placement)("precision", precision)("country", country);
        field("revenue", revenue)("network", network)("mediation", mediation)("level", level);
    }
};

struct PurchaseLog {
    std::string productId;
    std::string currencyCode;
    double localPrice = 0;
    std::string transactionId;
    std::string purchaseToken;
    std::string place;

    void Describe(engine::json::Fields& field) {
        field("productId", productId)("currencyCode", currencyCode)("localPrice", localPrice);
        field("transactionId", transactionId)("purchaseToken", purchaseToken)("place", place);
    }
};

/// The publisher's analytics SDK. It takes every record without an answer.
class PublisherAnalytics {
public:
    // Virtual, so that an implementation can be destroyed through this interface.
    virtual ~PublisherAnalytics() = default;

    virtual void Initialise() = 0;
    virtual void LogResource(const ResourceLog& record) = 0;
    virtual void LogFunnel(const FunnelLog& record) = 0;
    virtual void LogLevel(const LevelLog& record) = 0;
    virtual void LogAd(const AdLog& record) = 0;
    virtual void LogAdRevenue(const AdRevenueLog& record) = 0;
    virtual void LogPurchase(const PurchaseLog& record) = 0;
};

PublisherAnalytics& GetPublisherAnalytics();

}  // namespace platform
