#include "screens/home/UpdateManager.h"

#include "engine/core/Log.h"

namespace UI {

UpdateManager& UpdateManager::Ins() {
    static UpdateManager manager;
    return manager;
}

void UpdateManager::Init(int versionCode, bool enabled) {
    versionCode_ = versionCode;
    enabled_ = false;
    if (enabled)
        Engine::Log::Error(
            "[UpdateManager] content updates are not part of this build; the check stays off");
}

void UpdateManager::CheckUpdate(const std::string&, const UpdateCustomData&, IUpdateListener&) {
    // Off: no request, no listener call, so the launcher's throttle never starts.
}

}  // namespace UI
