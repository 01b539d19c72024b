#pragma once
// The client of the publisher's game-centre service: the session journal (open, close and login
// records) kept on disk and uploaded in batches while the network is reachable, the heartbeat,
// the remote configuration that comes back with each upload, the generic service request and
// the addresses of the update check and the feedback page. It knows nothing of the game: the
// game hands it a KGameConfig and listens with OnConfigInited.
//
// The state is the process's, as the service sees one running game; Reset forgets it, as a new
// run of the game would start without it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/json/JObject.h"
#include "platform/gamecenter/Journal.h"
#include "platform/gamecenter/KGameConfig.h"
#include "platform/gamecenter/ServiceRequest.h"

namespace KPlugin::KGameCenter {

using ConfigHandler = std::function<void(const JRef<JObject>& config)>;
using ConfigToken = std::int64_t;

class KGameCenter {
public:
    static constexpr std::int64_t SESSION_INTERVAL = 30;
    static constexpr int LOG_BATCH_LIMIT = Journal::LOG_BATCH_LIMIT;
    static constexpr std::int64_t LOG_SEND_INTERVAL = 5;

    // The service's address, without a trailing "/". Empty until set: a build without one keeps
    // its journal on disk and its uploads fail without touching the network.
    static void SetBaseURL(std::string url);
    static const std::string& BASE_URL();

    // Called with Config after start and after each upload answer; removed by the token.
    static ConfigToken OnConfigInited(ConfigHandler handler);
    static void RemoveConfigHandler(ConfigToken token);

    // Starts the session, or goes on with the stored one, or closes it and opens a new one after
    // a pause; makes the persistent "KGameCenter" object when there is none in this world.
    static void Init(std::shared_ptr<KGameConfig> config);
    // A different account closes the session and opens a new one, then records the login.
    static void SetAccount(const std::string& uid, const std::string& name);
    static void SetValid() {}

    static void RequestAPI(std::string_view method, const JRef<JObject>& parameters,
                           ApiHandler handler);
    // `uid` is not sent: the service is asked about the current account.
    static void CheckFeedbackRedPoint(const std::string& uid, std::function<void(bool)> handler);

    static std::string CheckUpdateURL();
    // Every value is escaped, so an id holding "&", "#" or a space cannot change the address.
    static std::string FeedBackURL();

    static KGameConfig* AppConfig();
    static std::shared_ptr<KGameConfig> SharedAppConfig();
    static const std::string& CurUid();
    static const JRef<JObject>& Config();
    static const std::string& SessionID();
    static std::int64_t SessionStart();
    static std::int32_t HbInterval();
    static bool IsSendingLog();
    static const Journal& Logs();

    // The frame step's two requests. SendLogs is true when an upload started.
    static bool SendLogs();
    static void SendAlive();
    // Writes "kgame/session" with the last alive time now.
    static void WriteSessionAlive();

    // Seconds since 1970-01-01 UTC by the installed wall clock.
    static std::int64_t Now();

    static void Reset();
};

}  // namespace KPlugin::KGameCenter
