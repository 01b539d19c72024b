#pragma once
// Asks the host for a daily local notification while the game is in the background and clears it
// when the game comes back: the client registers the repeating ones on pause and cleans them on
// resume. Not saved.
#include <memory>
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "client/modules/NotificationInfo.h"

namespace GameClient {

class NotificationModule final : public BaseModule {
public:
    // Clears whatever an earlier run left scheduled.
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;
    // Adds the daily reminder at 20:30.
    void Ready() override;

    void Clean();
    // Keeps `info` for the daily schedule, unless that very info is kept already.
    void AddRepeat(std::shared_ptr<NotificationInfo> info);
    // Schedules every kept info, repeating daily.
    void Register();
    // Schedules `info` once.
    void Send(NotificationInfo& info);
    void Schedule(const std::string& title, const std::string& message, NotificationTime& time,
                  bool isRepeatDay);

    std::vector<std::shared_ptr<NotificationInfo>> RepeatDayMessage;
};

}  // namespace GameClient
