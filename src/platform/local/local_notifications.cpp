/*
 * Records notifications as journal entries instead of showing them, and answers token requests
 * with a hash of the device's id after a short delay.
 */
#include "platform/local/local_notifications.h"

#include "platform/clock.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/settings.h"

namespace platform {
namespace {

struct ScheduledNotification : LocalNotification {
    void Describe(engine::json::Fields& field) {
        // Worked out while the entry is written, from the local time at that moment plus the
        // delay.
        std::string due = LocalNow().AddSeconds(delaySeconds).ToIso();
        std::string colour = fmt::format("#{:02x}{:02x}{:02x}{:02x}", accent.r, accent.g, accent.b, accent.a);
        field("due", due)("title", title)("text", text)("delaySeconds", delaySeconds)("id", id)("ticker", ticker);
        field("accent", colour)("smallIcon", smallIcon)("largeIcon", largeIcon);
        field("sound", sound)("vibration", vibration)("light", light);
    }
};

}  // namespace

void LocalNotificationSchedule::Send(const LocalNotification& notification) {
    journal.Add("notification", ScheduledNotification{notification});
}

void LocalPushMessaging::GetToken(std::function<void(const std::string&)> onToken,
                                  std::function<void(const std::string&)> onError) {
    Later([onToken, onError] {
        // Exactly one callback runs: the return keeps a failure from also giving a token.
        if (GetSettings().Text("stand_in_push") == "fails") return onError("Push messaging is unavailable");
        // The same device id gives the same token each time.
        onToken(Sha256Hex("push:" + GetDevice().UniqueId()));
    });
}

}  // namespace platform
