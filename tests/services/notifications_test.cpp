#include "engine/localization.h"
#include "platform/clock.h"
#include "platform/local/local_notifications.h"
#include "platform/preferences.h"
#include "services/notifications/push_notification.h"
#include "support/game_test.h"

namespace {

using namespace testing;

struct Scheduled {
    int delaySeconds = 0;
    std::string title;

    void Describe(engine::json::Fields& field) { field("delaySeconds", delaySeconds)("title", title); }
};

class Notifications : public support::GameTest {
protected:
    /// What a run that loads the save at that local time schedules.
    std::vector<Scheduled> ScheduleAt(const std::string& time) {
        Play("clock 2026-06-15T" + time);
        engine::CreateObject("run").Add<services::PushNotification>().SetUpNotification();
        std::vector<Scheduled> schedule;
        for (const auto& entry : engine::Use<platform::LocalNotificationSchedule>().journal.Entries()) {
            schedule.push_back(engine::json::Parse<Scheduled>(entry.data).value());
        }
        return schedule;
    }

    static auto Is(const std::string& type, const Matcher<int>& delay) {
        return AllOf(Field(&Scheduled::title, engine::Tr("PushNotificationType_" + type + "_title")),
                     Field(&Scheduled::delaySeconds, delay));
    }
};

TEST_F(Notifications, ASlotMovesToTheNextDayOnceItsHourIsReached) {
    constexpr int HOUR = 3600;
    EXPECT_THAT(ScheduleAt("07:59:00").at(0), Is("DailyMorning", 60));
    EXPECT_THAT(ScheduleAt("08:00:00"),
                ElementsAre(Is("DailyMorning", 24 * HOUR), Is("DailyLogin", 4 * HOUR), Is("DailyNight", 11 * HOUR),
                            Is("Next12hour", 48 * HOUR), Is("Next24Hour", 52 * HOUR), Is("Next48hour", 96 * HOUR)));
}

TEST_F(Notifications, AReminderTakesASlotThatIsLessThanHalfAnHourAway) {
    Play("set energy 1");
    EXPECT_THAT(ScheduleAt("06:30:00").at(0), Is("DailyMorning", 5400));
    EXPECT_THAT(ScheduleAt("06:29:59").at(0), Is("Energ", 7200));
    Play("set energy 3");
    EXPECT_THAT(ScheduleAt("07:00:00").at(0), Is("DailyMorning", 3600));

    Play("progress 1_10\nclock 2026-06-15T11:00:00");
    const double twoDaysAgo = platform::UtcNow().AddDays(-2).AddSeconds(3000).SecondsSince2000();
    platform::Prefs().SetFloat("starter_pack", float(twoDaysAgo));
    Play(fmt::format("set IceCreamTimeStamp {}\nset IceCreamTimeDuration 25000", twoDaysAgo));
    EXPECT_THAT(ScheduleAt("12:00:00"), AllOf(SizeIs(6), Contains(Is("package", AllOf(Gt(85700), Lt(85900)))),
                                              Contains(Is("IceCream", 25000))));
    Play("pref has_buy_starter_pack 1");
    EXPECT_THAT(ScheduleAt("12:00:00").at(1), Is("DailyLogin", 86400));
}

TEST_F(Notifications, EachStyleHasItsOwnLook) {
    using enum services::LocalNotificationType;
    platform::GetLocalNotifications().CancelAll();
    for (const auto style : {None, Simple, Normal, Custom}) {
        services::PushNotification::SetPushNotification(60.9, 7, style, services::PushNotificationType::Energ);
    }
    EXPECT_THAT(engine::Use<platform::LocalNotificationSchedule>().journal.DataOf("notification"),
                ElementsAre(HasSubstr("#ff4d26ff"), AllOf(HasSubstr("#0099ffff"), HasSubstr("app_icon")),
                            HasSubstr(R"("delaySeconds":60,"id":7,"ticker":"Ticker","accent":"#009900ff")")));
}

}  // namespace
