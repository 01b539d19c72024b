#pragma once
// The game-centre client's per-frame work on its persistent object "KGameCenter": an upload
// attempt at most once a second and at least LOG_SEND_INTERVAL seconds after the last one
// started, the heartbeat, and the session's last alive time written every five seconds. Both
// timers start high, so the first frame already uploads and writes the session. A frame with
// nothing due touches no file.
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"

namespace KPlugin::KGameCenter {

class KGameCenterBehaviour final : public Engine::Behaviour {
public:
    static constexpr std::string_view OBJECT_NAME = "KGameCenter";
    static constexpr float SET_ALIVE_INTERVAL = 5.0f;

protected:
    void Update() override;
    // Back from the background: the client starts again, so a long pause opens a new session.
    void OnApplicationResume() override;
    void OnApplicationPause() override;
    void OnApplicationQuit() override;
    void OnDestroyed() override;

private:
    float heartbeatTimer = 0;
    float checkSendLogTimer = 100;
    std::int64_t lastSendLog = 0;
    float setAliveTimer = 100;
};

// "K_ALIVE" in the plain settings: the time the game was last seen running; the session file is
// brought up to date with it.
void WriteAliveSetting();

}  // namespace KPlugin::KGameCenter
