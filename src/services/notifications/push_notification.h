#pragma once

#include <vector>

#include "core/collaborators.h"
#include "core/service.h"

namespace services {

/// The names are part of the text keys.
enum class PushNotificationType {
    None,
    package,
    Energ,
    IceCream,
    DailyMorning,
    DailyNight,
    DailyLogin,
    Next12hour,
    Next24Hour,
    Next72hour,
    Next48hour,
};

enum class LocalNotificationType { None, Simple, Normal, Custom };

/// Schedules six local notifications at fixed hours of the next four days. A reminder (energy refilled, ice-cream
/// truck back, starter pack ending) takes the place of the first of them that is due within half an hour of it.
class PushNotification : public core::Service<PushNotification, core::LaterCopy::StaysInert>, public core::Notifier {
public:
    /// Once a run. Before the save is loaded it does nothing, so the previous run's schedule stands.
    void SetUpNotification() override;
    /// The delay is cut to whole seconds.
    static void SetPushNotification(double delay, int id, LocalNotificationType style, PushNotificationType type);
    /// Schedules one notification with the texts of its type.
    static void GetTitleAndDescreptionSimple(int secondPush, int id, LocalNotificationType style,
                                             PushNotificationType type);

private:
    struct Slot;

    void OnStart() override;
    void SetUpAndroidNotification();
    void SetPush(const Slot& slot);
    bool AddPush(double time);

    std::vector<PushNotificationType> pushNotificationTypes;  ///< the reminders that have not replaced a slot yet
    int countID = 0;
    bool hasInit = false;
};

}  // namespace services
