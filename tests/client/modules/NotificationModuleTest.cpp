// The daily reminder: scheduled with the host when the game goes to the background, cleared when
// it comes back; and the moments the notification times name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/localization/LocalizedDict.h"
#include "client/modules/NotificationModule.h"
#include "tests/client/modules/support/ModulesFixture.h"

namespace GameClient {
namespace {

using namespace std::chrono_literals;

// Checks what the notification module hands to the host, which records each notification, and
// when. A pause of the application schedules the reminders and a resume clears them, so the tests
// move the clock before the pause that should use it. The fixture fills the dictionary with both
// the normal and the cash texts, and each test starts the game itself. The last test needs no game
// and works on a NotificationTime alone.
class NotificationModuleTest : public TestSupport::ModulesFixture {
protected:
    NotificationModuleTest() {
        auto& dict = KPlugin::Localization::LocalizedDict::Ins().Dict;
        dict["Push_Text_Title_Normal"] = "Time for a quick puzzle!";
        dict["Push_Text"] = "New puzzles are waiting";
        dict["Push_Text_Title_RedPackage"] = "Your cash reward is waiting!";
        dict["Share_Text"] = "Win cash rewards";
    }
    // The dictionary is shared by the whole process, so it is emptied for the next test.
    ~NotificationModuleTest() override { KPlugin::Localization::LocalizedDict::Ins().UnLoad(); }

    // The test clock counts in seconds, the host in milliseconds.
    static std::int64_t Millis(std::int64_t stamp) { return stamp * 1000; }
};

TEST_F(NotificationModuleTest, ReminderIsScheduledOnPauseAndClearedOnResume) {
    StartGame();
    EXPECT_EQ(host->CountOf("cleanNotification"), 1)
        << "what an earlier run left is cleared at start";
    world->SendApplicationPause();
    ASSERT_EQ(host->Notifications().size(), 1u);
    // Refers into the host's own list, so it has to be read before the resume below empties that
    // list.
    const Host::NotificationRecord& reminder = host->Notifications()[0];
    EXPECT_EQ(reminder.title, "Time for a quick puzzle!");
    EXPECT_EQ(reminder.message, "New puzzles are waiting");
    EXPECT_EQ(reminder.timeMilliseconds, Millis(At(0, 20, 30)));
    EXPECT_TRUE(reminder.repeatDaily);

    world->SendApplicationResume();
    EXPECT_TRUE(host->Notifications().empty());

    // 22:00 is past the reminder's 20:30, so the moment moves from day 0 to day 1.
    SetClock(At(0, 22, 0));
    world->SendApplicationPause();
    world->SendApplicationPause();
    ASSERT_EQ(host->Notifications().size(), 2u)
        << "a second pause in one background period schedules again";
    EXPECT_EQ(host->Notifications()[1].timeMilliseconds, Millis(At(1, 20, 30)))
        << "past today's 20:30 the next one is tomorrow's: a daily alarm in the past fires at once";

    world->SendApplicationResume();
    // The border case: a time equal to now counts as past, so the reminder goes to day 2.
    SetClock(At(1, 20, 30));
    world->SendApplicationPause();
    EXPECT_EQ(host->Notifications().at(0).timeMilliseconds, Millis(At(2, 20, 30)))
        << "at 20:30 itself the reminder would fire as it is set";
}

TEST_F(NotificationModuleTest, CashPlayersGetTheCashReminder) {
    StartGame();
    client->Config.SupportCash = true;
    // Start-up has already added the normal reminder. It is removed and Ready run again, so that
    // the texts are chosen with SupportCash set; without the clear the old one would remain in the
    // list.
    client->Notification->RepeatDayMessage.clear();
    client->Notification->Ready();
    world->SendApplicationPause();
    ASSERT_EQ(host->Notifications().size(), 1u);
    EXPECT_EQ(host->Notifications()[0].title, "Your cash reward is waiting!");
    EXPECT_EQ(host->Notifications()[0].message, "Win cash rewards");
}

TEST_F(NotificationModuleTest, AnInfoIsKeptOnceAndSentOnceWithoutRepeat) {
    StartGame();
    NotificationModule& notifications = *client->Notification;
    auto info = std::make_shared<NotificationInfo>();
    info->Title = "Bank";
    // With just the seconds set, the moment counts from now: the start time plus 90.
    info->Time.AddSecond = 90;
    // The same object is added twice and kept once, which makes two entries with the daily
    // reminder.
    notifications.AddRepeat(info);
    notifications.AddRepeat(info);
    EXPECT_EQ(notifications.RepeatDayMessage.size(), 2u) << "the daily reminder and this one";

    // Send goes to the host at once without waiting for a pause; adding the info had sent nothing,
    // so this is the single record.
    notifications.Send(*info);
    ASSERT_EQ(host->Notifications().size(), 1u);
    EXPECT_EQ(host->Notifications()[0].timeMilliseconds, Millis(START_UNIX_SECONDS + 90));
    EXPECT_FALSE(host->Notifications()[0].repeatDaily);
}

TEST_F(NotificationModuleTest, MissingHourIsTheCurrentOneAndStays) {
    NotificationTime time;
    time.Minute = 5;
    // The first call fills the missing hour from the clock and stores it in the object. At 15:00
    // the second call therefore still answers 9:05, not 15:05.
    EXPECT_EQ(time.ToTimeMillis(), Millis(At(0, 9, 5)));
    EXPECT_EQ(time.Hour, 9);
    SetClock(At(0, 15, 0));
    EXPECT_EQ(time.ToTimeMillis(), Millis(At(0, 9, 5)));
}

}  // namespace
}  // namespace GameClient
