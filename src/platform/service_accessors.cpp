/*
 * Gives each platform service a free function that returns what `engine::Use` finds for its type.
 * Nothing is kept here: every call asks again, and only this source, not the callers, has to
 * include the world's header for it.
 */
#include "engine/world.h"
#include "platform/ad_mediation.h"
#include "platform/analytics.h"
#include "platform/attribution.h"
#include "platform/consent.h"
#include "platform/notifications.h"
#include "platform/protected_storage.h"
#include "platform/publisher_analytics.h"

namespace platform {

AdMediation& GetAdMediation() {
    return engine::Use<AdMediation>();
}

Analytics& GetAnalytics() {
    return engine::Use<Analytics>();
}

Attribution& GetAttribution() {
    return engine::Use<Attribution>();
}

Consent& GetConsent() {
    return engine::Use<Consent>();
}

LocalNotifications& GetLocalNotifications() {
    return engine::Use<LocalNotifications>();
}

ProtectedStorage& GetProtectedStorage() {
    return engine::Use<ProtectedStorage>();
}

PublisherAnalytics& GetPublisherAnalytics() {
    return engine::Use<PublisherAnalytics>();
}

PushMessaging& GetPushMessaging() {
    return engine::Use<PushMessaging>();
}

}  // namespace platform
