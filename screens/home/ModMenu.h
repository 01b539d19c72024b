#pragma once
// The launcher of the first scene "Menu" and the game's root screen stack: it picks the language,
// loads the dictionaries, creates and starts the client behind the loading indicator and opens the
// home screen once the client is ready, whatever start-up reported. It is also the one owner of
// the device back key (see ui_framework/stack/BackKey.h).
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "net/update/IUpdateListener.h"
#include "ui_framework/stack/UIMod.h"

namespace UI {

class ModMenu final : public KUI::UIModOf<ModMenu>, public KPlugin::Update::IUpdateListener {
public:
    // The loading indicator (may be absent) and the seasonal snow.
    Engine::Ref<Engine::Node> goLoading;
    Engine::Ref<Engine::Node> snow;

    // Seconds of the last passed update check, 0 before the first; kept across a restart.
    static inline std::int64_t passUpdateTime = 0;
    // 0 no patch, 1 a patch is being fetched, 2 it is in place and a restart is due.
    int hasPatch = 0;
    // The switch the update manager is initialised with. Off as the game ships, so no check is
    // ever sent; a test configuration of the desktop build turns it on.
    static inline bool contentUpdates = false;

    void CheckUpdateIfNeed();
    void RestartIfUpdate();

    void OnPassUpdate() override;
    void OnFindMainUpdate(const std::string& info) override;
    void OnFindPatchUpdate(const std::string& info, float size) override;
    void OnPatchDownloadProgress(const std::string&, float, int, int) override {}
    void OnPatchDownloadFail(const std::string&) override {}
    void OnPatchDownloadFinish() override {}
    void OnVerifyStart() override {}
    void OnVerifyFail() override {}
    void OnVerifySuccess() override {}
    void OnError(const std::string& error) override;

    // Snow falls from 2020-12-16 00:00 to 2021-01-16 00:00 local time, both included.
    static bool IsSnowTime(std::chrono::local_time<std::chrono::milliseconds> localNow);

protected:
    void Start() override;
    void OnDestroyed() override;
    void OnApplicationResume() override;
    void Update() override;

private:
    void OnClientReady();
    // The top screen's handlers first; with none taking it and nothing left to go back to, the
    // scene's NativeBackPress (the host quits on Android; a desktop window is closed instead).
    void OnBackKeyReleased();
};

// The second root stack: tips and toasts are spawned on it, above every screen.
class ModTip final : public KUI::UIModOf<ModTip> {};

}  // namespace UI
