/*
 * Drives the game centre from the frame loop: Update adds unscaled frame time to three timers that
 * start uploads, send the heartbeat and save the alive time, while pause, quit and destruction
 * flush the session. Without a network the first two timers stand still, but the alive timer runs
 * on.
 */
#include "platform/gamecenter/KGameCenterBehaviour.h"

#include <string>

#include "engine/application/Application.h"
#include "engine/core/World.h"
#include "engine/settings/StoredSettings.h"
#include "platform/gamecenter/KGameCenter.h"
#include "platform/gamecenter/SessionRecords.h"

namespace KPlugin::KGameCenter {

void KGameCenterBehaviour::Update() {
    const float frame = Engine::Time().UnscaledDeltaTime();
    if (Engine::Application::InternetReachability() != Engine::NetworkReachability::NotReachable) {
        checkSendLogTimer += frame;
        if (checkSendLogTimer >= 1.0f) {
            checkSendLogTimer = 0;
            const std::int64_t now = KGameCenter::Now();
            // lastSendLog moves only when an upload started, so otherwise the next try comes about
            // a second later. After a start at 100 the next upload comes at 106 at the earliest.
            if (now - lastSendLog > KGameCenter::LOG_SEND_INTERVAL && KGameCenter::SendLogs())
                lastSendLog = now;
        }
        const std::int32_t interval = KGameCenter::HbInterval();
        if (interval > 0) {
            heartbeatTimer += frame;
            if (heartbeatTimer >= static_cast<float>(interval)) {
                heartbeatTimer = 0;
                KGameCenter::SendAlive();
            }
        }
    }
    setAliveTimer += frame;
    if (setAliveTimer >= SET_ALIVE_INTERVAL) {
        setAliveTimer = 0;
        KGameCenter::WriteSessionAlive();
    }
}

void KGameCenterBehaviour::OnApplicationResume() {
    // Init compares the stored alive time with now, so a resume after a long pause opens a new
    // session.
    if (KGameCenter::AppConfig()) KGameCenter::Init(KGameCenter::SharedAppConfig());
}

void KGameCenterBehaviour::OnApplicationPause() { WriteAliveSetting(); }
void KGameCenterBehaviour::OnApplicationQuit() { WriteAliveSetting(); }
void KGameCenterBehaviour::OnDestroyed() { WriteAliveSetting(); }

void WriteAliveSetting() {
    // A game in the background may be stopped without a word: the session on disk has to be
    // the last one by then.
    FlushSession();
    Engine::StoredSettings::Shared().SetString("K_ALIVE", std::to_string(KGameCenter::Now()));
}

}  // namespace KPlugin::KGameCenter
