/*
 * Plans the local notifications of a run in one pass, once the save is loaded. SetUpNotification
 * clears the old schedule and hands each fixed slot to SetPush, which works out its delay and lets
 * AddPush try to put a reminder in its place. Both ways end in GetTitleAndDescreptionSimple, which
 * looks up the texts and sends the notification. The list of unused reminders is shared across the
 * slots, so each reminder is sent at most once, and one that falls near no slot is not sent.
 */
#include "services/notifications/push_notification.h"

#include <cmath>

#include "core/data/data_controller.h"
#include "core/pref_keys.h"
#include "engine/localization.h"
#include "engine/log.h"
#include "platform/clock.h"
#include "platform/notifications.h"
#include "platform/preferences.h"

namespace services {

struct PushNotification::Slot {
    PushNotificationType type;
    // The local hour from which today's turn counts as past. It is kept apart from the offset
    // because a slot may lie days ahead: 60 hours from midnight is 12:00 two days later, with 12
    // as its push hour.
    int pushHour;
    int hoursFromMidnight;  ///< a day more once today's push hour is reached
};

namespace {

using Type = PushNotificationType;
using engine::Color;
using platform::LocalNotification;

constexpr int HOUR = 3600, DAY_HOURS = 24;
constexpr double REPLACE_WITHIN = HOUR / 2;
constexpr double STARTER_PACK_LIFE = 3 * DAY_HOURS * HOUR;
constexpr core::LevelId STARTER_PACK_UNLOCK{1, 7};
constexpr int LOW_ENERGY = 2;
constexpr int ENERGY_REFILL_PERIOD = 1800;

// Indexed by the enum's value, so the order must match PushNotificationType, including Next72hour
// before Next48hour.
constexpr std::array TYPE_NAMES{"None",       "package",    "Energ",      "IceCream",   "DailyMorning", "DailyNight",
                                "DailyLogin", "Next12hour", "Next24Hour", "Next72hour", "Next48hour"};

std::optional<int> StarterPackTimeLeft() {
    const platform::Preferences& prefs = platform::Prefs();
    const double age = platform::UtcNow().SecondsSince2000() - prefs.GetFloat(core::pref::STARTER_PACK);
    const bool isOnOffer = age < STARTER_PACK_LIFE && STARTER_PACK_UNLOCK.IsPassed() &&
                           prefs.GetInt(core::pref::HAS_BUY_STARTER_PACK) == 0;
    constexpr double LONGEST = std::numeric_limits<int>::max();
    // With an age of 200000 seconds, 59200 of the 259200 remain. A start time ahead of the clock
    // makes the age negative and the rest longer than the full life, so it is capped before the
    // cast to keep it within an int.
    return isOnOffer ? std::optional(int(std::min(STARTER_PACK_LIFE - age, LONGEST))) : std::nullopt;
}

/// In seconds; none when the reminder does not apply.
std::optional<int> DelayOf(Type reminder) {
    core::DataController& data = core::Data();
    if (reminder == Type::package) return StarterPackTimeLeft();
    if (reminder == Type::Energ && data.Energy() <= LOW_ENERGY) {
        // The time to a full store of energy: with 2 of 5 left, 3 * 1800 gives 5400 seconds.
        return (data.MaxEnergy() - data.Energy()) * ENERGY_REFILL_PERIOD;
    }
    if (reminder == Type::IceCream && data.IsItemUnlocked(core::ItemType::IceCream)) return data.IceCreamDuration();
    return std::nullopt;
}

// Fields that a style does not name keep the defaults of LocalNotification; the caller's id is
// used only by the last style.
LocalNotification Styled(LocalNotificationType style, int id) {
    constexpr auto MESSAGE = LocalNotification::SmallIcon::Message;
    if (style == LocalNotificationType::Simple) return {.accent = Color::Hex(0xff4d26)};
    if (style == LocalNotificationType::Normal) {
        return {.accent = Color::Hex(0x0099ff), .smallIcon = MESSAGE, .largeIcon = "app_icon"};
    }
    return {.id = id,
            .ticker = "Ticker",
            .accent = Color::Hex(0x009900),
            .smallIcon = MESSAGE,
            .largeIcon = "app_icon",
            .sound = true,
            .vibration = true,
            .light = true};
}

}  // namespace

void PushNotification::OnStart() {
    platform::GetPushMessaging().onMessageReceived.Connect(
        *this, [](const std::string& sender) { engine::log::Info("Received a new Message from:{}", sender); });
}

void PushNotification::SetUpNotification() {
    // The flag is set only after the data is found loaded, so a call that came too early can be
    // repeated.
    if (hasInit || !core::Data().IsLoaded()) return;
    hasInit = true;
    platform::GetLocalNotifications().CancelAll();
    SetUpAndroidNotification();
}

void PushNotification::SetUpAndroidNotification() {
    static constexpr Slot SLOTS[] = {{Type::DailyMorning, 8, 8}, {Type::DailyLogin, 12, 12}, {Type::DailyNight, 19, 19},
                                     {Type::Next12hour, 8, 32},  {Type::Next24Hour, 12, 60}, {Type::Next48hour, 8, 80}};
    pushNotificationTypes = {Type::package, Type::Energ, Type::IceCream};
    for (const Slot& slot : SLOTS) SetPush(slot);
}

void PushNotification::SetPush(const Slot& slot) {
    // AddPush raises the counter as well, so the six slots get the ids 2, 4 and so on up to 12,
    // whether or not a reminder takes over.
    ++countID;
    const engine::DateTime now = platform::LocalNow();
    // For the 12:00 slot, 10:00 gives 12 hours and a delay of 7200 seconds, while 15:00 gives 36
    // hours and 75600 seconds. The push hour itself already counts as reached, which keeps the
    // delay above zero.
    const int hours = slot.hoursFromMidnight + (now.Hour() >= slot.pushHour ? DAY_HOURS : 0);
    const double delay = now.Midnight().AddSeconds(hours * HOUR) - now;
    if (!AddPush(delay)) SetPushNotification(delay, countID, LocalNotificationType::Normal, slot.type);
}

bool PushNotification::AddPush(double time) {
    ++countID;
    for (const Type reminder : pushNotificationTypes) {
        const auto delay = DelayOf(reminder);
        // For a slot due in 6000 seconds, a reminder due in 5400 fits and is sent at its own time,
        // not the slot's. A gap of exactly 1800 seconds does not fit. When two reminders fit, the
        // earlier in the list wins.
        if (!delay || std::abs(*delay - time) >= REPLACE_WITHIN) continue;
        SetPushNotification(*delay, countID, LocalNotificationType::Normal, reminder);
        // Erasing invalidates the loop's iterators, so the return must follow at once.
        std::erase(pushNotificationTypes, reminder);
        return true;
    }
    return false;
}

void PushNotification::SetPushNotification(double delay, int id, LocalNotificationType style, Type type) {
    GetTitleAndDescreptionSimple(int(delay), id, style, type);
}

void PushNotification::GetTitleAndDescreptionSimple(int secondPush, int id, LocalNotificationType style, Type type) {
    if (style == LocalNotificationType::None) return;
    const std::string key = fmt::format("PushNotificationType_{}", TYPE_NAMES.at(int(type)));
    LocalNotification notification = Styled(style, id);
    notification.delaySeconds = secondPush;
    notification.title = engine::Tr(key + "_title");
    notification.text = engine::Tr(key + "_des");
    platform::GetLocalNotifications().Send(notification);
}

}  // namespace services
