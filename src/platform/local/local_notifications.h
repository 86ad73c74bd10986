#pragma once

#include "platform/local/journal.h"
#include "platform/local/stand_in.h"
#include "platform/notifications.h"

namespace platform {

/// Writes down what a phone would show; nothing is ever delivered. The journal holds the pending schedule.
class LocalNotificationSchedule : public LocalNotifications {
public:
    void CancelAll() override { journal.Clear(); }
    void Send(const LocalNotification& notification) override;

    Journal journal{"local/notifications.jsonl"};
};

/// Hands out a token made from the device's id, and receives nothing. The setting "stand_in_push" makes it fail.
class LocalPushMessaging : public PushMessaging, public StandIn {
public:
    void GetToken(std::function<void(const std::string&)> onToken,
                  std::function<void(const std::string&)> onError) override;
};

}  // namespace platform
