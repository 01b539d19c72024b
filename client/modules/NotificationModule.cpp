/*
 * Collects repeating notifications in memory and hands them to the host with an absolute time.
 * Ready puts the daily reminder on the list, Register passes the whole list to Schedule, and Send
 * goes to Schedule directly without touching the list. Clean clears the host's side only, so the
 * list survives and Register can schedule it again.
 */
#include "client/modules/NotificationModule.h"

#include <algorithm>

#include "client/Client.h"
#include "client/localization/LString.h"
#include "client/localization/LocalizedUtil.h"
#include "foundation/time/WallClock.h"

namespace GameClient {

using KPlugin::Localization::LocalizedUtil;
namespace LString = KPlugin::Localization::LString;

void NotificationModule::Init(const JsonLiteDB&, const JRef<JObject>&, std::function<void()> cb) {
    Clean();
    cb();
}

void NotificationModule::Ready() {
    const bool cash = Client::Ins()->Config.SupportCash;
    auto daily = std::make_shared<NotificationInfo>();
    daily->Title = LocalizedUtil::T(cash ? LString::Push_Text_Title_RedPackage
                                         : LString::Push_Text_Title_Normal);
    daily->Message = LocalizedUtil::T(cash ? LString::Share_Text : LString::Push_Text);
    daily->Time.Hour = 20;
    daily->Time.Minute = 30;
    AddRepeat(std::move(daily));
}

void NotificationModule::Clean() {
    // A platform without notifications leaves this pointer null, and the call then does nothing.
    if (IHostNotifications* host = Client::Ins()->Platform.Notifications) host->CleanNotification();
}

void NotificationModule::AddRepeat(std::shared_ptr<NotificationInfo> info) {
    if (std::find(RepeatDayMessage.begin(), RepeatDayMessage.end(), info) ==
        RepeatDayMessage.end()) {
        RepeatDayMessage.push_back(std::move(info));
    }
}

void NotificationModule::Register() {
    for (const auto& info : RepeatDayMessage)
        Schedule(info->Title, info->Message, info->Time, true);
}

void NotificationModule::Send(NotificationInfo& info) {
    Schedule(info.Title, info.Message, info.Time, false);
}

void NotificationModule::Schedule(const std::string& title, const std::string& message,
                                  NotificationTime& time, bool isRepeatDay) {
    std::int64_t at = time.ToTimeMillis();
    // A daily alarm set for a moment already gone would fire at once: its next one is tomorrow.
    constexpr std::int64_t DAY_MILLIS = 24 * 3600 * 1000;
    const std::int64_t now = KPlugin::Time::WallClock::Current().Now().time_since_epoch().count();
    // At 21:00 a 20:30 reminder is half an hour late: 0 whole days plus 1 moves it to 20:30
    // tomorrow. The + 1 also moves a time equal to now, so the result lies strictly in the future.
    if (isRepeatDay && at <= now) at += DAY_MILLIS * ((now - at) / DAY_MILLIS + 1);
    if (IHostNotifications* host = Client::Ins()->Platform.Notifications)
        host->LocalNotification(title, message, at, isRepeatDay);
}

}  // namespace GameClient
