#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/signal.h"

namespace platform {

struct LocalNotification {
    enum class SmallIcon { Default, Message };

    std::optional<int> id;  ///< the device picks one when there is none
    int delaySeconds = 0;
    std::string title;
    std::string text;
    std::string ticker;
    engine::Color accent;
    SmallIcon smallIcon = SmallIcon::Default;
    std::string largeIcon;
    bool sound = false;
    bool vibration = false;
    bool light = false;
};

/// Notifications that the device shows later, whether or not the app still runs.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual void CancelAll() = 0;
    virtual void Send(const LocalNotification& notification) = 0;
};

LocalNotifications& GetLocalNotifications();

/// The cloud suite's push messaging. A registration token is a credential: it is never logged.
class PushMessaging {
public:
    virtual ~PushMessaging() = default;

    /// One of the two runs on the main thread in a later frame.
    virtual void GetToken(std::function<void(const std::string& token)> onToken,
                          std::function<void(const std::string& error)> onError) = 0;

    /// With the message's sender.
    engine::Signal<const std::string&> onMessageReceived;
};

PushMessaging& GetPushMessaging();

}  // namespace platform
