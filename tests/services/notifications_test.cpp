#include <ctime>

#include "engine/storage/preferences.h"
#include "services/notifications/local_notification_controller.h"
#include "services/stand_ins/analytics_stand_in.h"
#include "services/stand_ins/notification_stand_ins.h"
#include "services_test.h"

namespace tarnholt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class NotificationsTest : public ServicesTest {
protected:
    NotificationsTest() {
        // The first two times are minutes, counted from the latest start and from the install. The
        // third is a clock time, 18:30, three days on.
        definitions.localNotificationItems = {
            {.itemId = 11, .isLapseNotification = true, .time = 60, .name = "lapse", .analyticsEventName = "n_lapse"},
            {.itemId = 12, .isTimeFromInstall = true, .time = 90, .name = "install", .analyticsEventName = "n_install"},
            {.itemId = 13, .time = 18.3f, .day = 3, .name = "clock", .analyticsEventName = "n_clock"},
        };
    }

    // Keeps the order of the file, which the tests rely on: an item that is scheduled again moves
    // to the end.
    std::vector<std::string> ScheduledTitles() const {
        std::vector<std::string> titles;
        const Json schedule = Json::Parse(ReadDataFile(NotificationStandIn::FILE_NAME));
        for (const auto& [id, entry] : schedule["notifications"].Members()) titles.push_back(entry["title"].AsString());
        return titles;
    }

    static NotificationService::Status StatusOf(const char* key) {
        return NotificationService::instance->GetStatus(Preferences::instance->GetInt(key));
    }
};

TEST_F(NotificationsTest, LapseRemindersMoveOnAtEveryStartAndTheOthersFireOnce) {
    Launch();
    EXPECT_THAT(ScheduledTitles(), ElementsAre("lapse", "install", "clock"));

    wallClock += 50 * 60;
    Launch();
    EXPECT_THAT(ScheduledTitles(), ElementsAre("install", "clock", "lapse"));
    // The second launch, at minute 50, moved the lapse reminder to minute 110, while the install
    // one stayed at minute 90. Now, at minute 100, the first is still waiting and the second has
    // been delivered.
    wallClock += 50 * 60;
    EXPECT_EQ(StatusOf("ln_11"), NotificationService::Status::SCHEDULED);
    EXPECT_EQ(StatusOf("ln_12"), NotificationService::Status::DELIVERED);

    for (int start = 0; start < 2; ++start) {
        // Five days take the clock past the third day, so that item is marked as done. The second
        // round shows that it is not scheduled again.
        wallClock += 5 * 86400;
        Launch();
        EXPECT_THAT(ScheduledTitles(), ElementsAre("lapse"));
        EXPECT_EQ(Preferences::instance->GetInt("ln_13"), LocalNotificationController::DONE);
    }
}

TEST_F(NotificationsTest, AClockTimeIsReadAsHoursPointMinutes) {
    const auto local = [](double time) {
        const auto seconds = static_cast<std::time_t>(time);
        // localtime returns a pointer to shared storage, so the result is copied to let two calls
        // stand in one expression.
        return *std::localtime(&seconds);
    };
    // The two digits after the point are minutes, not a fraction of an hour: 7.5 means 7:50 and
    // 9.05 means 9:05. A third digit is dropped, so 0.125 means 0:12.
    for (const auto& [time, hour, minute] :
         {std::tuple{18.3f, 18, 30}, {9.05f, 9, 5}, {7.5f, 7, 50}, {0.125f, 0, 12}}) {
        const std::tm fires = local(LocalNotificationController::GetFireTime({.time = time, .day = 2}));
        EXPECT_EQ(std::tuple(fires.tm_yday - local(wallClock).tm_yday, fires.tm_hour, fires.tm_min, fires.tm_sec),
                  std::tuple(2, hour, minute, 0));
    }
}

TEST_F(NotificationsTest, OnlyAKnownNotificationThatOpensTheAppIsTracked) {
    Launch(Json::Object({{"openedFromNotification", 999}}));
    EXPECT_EQ(ReadDataFile(AnalyticsStandIn::FILE_NAME), "");

    // The number under this key was stored by the launch above, and it is read before the new
    // launch begins. The 999 used there belongs to no item.
    Launch(Json::Object({{"openedFromNotification", Preferences::instance->GetInt("ln_12")}}));
    EXPECT_THAT(ReadDataFile(AnalyticsStandIn::FILE_NAME), HasSubstr(" n_install\n"));
}

TEST_F(NotificationsTest, PushMessagesAreLoggedButNeverTheToken) {
    Launch(Json::Object({{"pushMessageSenders", Json::Array({"headquarters"})}}));
    PushService::instance->OnTokenReceived.Raise("secret-token");
    Step();
    EXPECT_THAT(log, AllOf(HasSubstr("Received a new message from: headquarters"), Not(HasSubstr("secret-token"))));
}

}  // namespace
}  // namespace tarnholt
