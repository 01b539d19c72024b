/*
 * Brings the game up and then looks after updates and the back key. Start sets the language, loads
 * the texts, installs the presenters and starts the client, whose completion callback leads to
 * OnClientReady and the home screen. Update checks report back through the listener methods, which
 * share passUpdateTime and hasPatch to decide when to check again and when to restart. OnDestroyed
 * withdraws what Start installed.
 */
#include "screens/home/ModMenu.h"

#include <exception>

#include "client/Client.h"
#include "client/Tips.h"
#include "client/localization/Localization.h"
#include "client/localization/LocalizedDict.h"
#include "client/localization/LocalizedUtil.h"
#include "engine/application/Application.h"
#include "engine/core/Log.h"
#include "engine/events/EventSystem.h"
#include "foundation/culture/NumberFormat.h"
#include "foundation/engine/SecurePrefs.h"
#include "foundation/json/JString.h"
#include "foundation/time/WallClock.h"
#include "net/update/UpdateManager.h"
#include "platform/ClientModules.h"
#include "platform/NativeBackPress.h"
#include "platform/NativeModule.h"
#include "platform/account/AccountScreens.h"
#include "screens/account/AccountScreenLink.h"
#include "screens/common/AdvertScreens.h"
#include "screens/home/LauncherLanguage.h"
#include "screens/home/MainBoard.h"
#include "screens/tips/CommonTip.h"
#include "ui_framework/focus/FocusManager.h"
#include "ui_framework/stack/BackKey.h"

namespace UI {
namespace {

using KPlugin::Localization::Localization;
using KPlugin::Localization::LocalizedDict;
using KPlugin::Localization::LocalizedUtil;
using KPlugin::Update::UpdateManager;

constexpr std::int64_t UPDATE_CHECK_INTERVAL = 10800;
// Service texts, script texts, screen texts: the order they load in.
constexpr const char* DICTIONARIES[] = {"ZuvoText", "ScriptText", "UIPrefabText"};

// An exception_ptr can be read only by rethrowing it, hence the local try. Null means start-up
// succeeded and logs nothing; a thrown value not derived from std::exception lands in the second
// handler.
void LogFailure(const std::exception_ptr& failure) {
    if (!failure) return;
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("[ModMenu] start-up reported: ") + e.what() +
                           "; opening the home screen anyway");
    } catch (...) {
        Engine::Log::Error(
            "[ModMenu] start-up reported an unknown failure; opening the home screen anyway");
    }
}

}  // namespace

bool ModMenu::IsSnowTime(std::chrono::local_time<std::chrono::milliseconds> localNow) {
    using namespace std::chrono;
    const local_time<milliseconds> start{local_days{2020y / December / 16}};
    const local_time<milliseconds> end{local_days{2021y / January / 16}};
    // Bounds are compared in milliseconds: 2021-01-16 00:00:00.000 still counts, one millisecond
    // later does not.
    return localNow >= start && localNow <= end;
}

void ModMenu::Start() {
    const auto language =
        ChooseLanguage(KPlugin::SecurePrefs::GetString("lang"), Localization::SystemLang());
    // The language is set before the dictionaries load, so that they load with the choice already
    // made.
    Localization::Init(language);
    for (const char* dictionary : DICTIONARIES) LocalizedDict::Ins().Load(dictionary);

    // The client's own messages ("no video is ready") reach the player as toasts.
    GameClient::SetTipPresenter([](const std::string& text) { CommonTip::Show(text); });
    // The shared link is reset before it is handed out, so nothing from an earlier launcher
    // carries over.
    AccountScreenLink::Shared().Restart();
    GameClient::AccountScreens::Install(&AccountScreenLink::Shared());
    AdvertScreens::Install();
    // Created ahead of the update manager's Init, which needs the version code from its
    // configuration.
    GameClient::Client* client = GameClient::Client::Create();
    if (goLoading) goLoading->SetActive(true);
    UpdateManager::Ins().Init(client->Config.VersionCode, contentUpdates);
    if (snow) snow->SetActive(IsSnowTime(KPlugin::Time::WallClock::Current().LocalNow()));

    Engine::Ref<ModMenu> self(this);
    // Start-up ends in this callback. If the launcher reference is empty by then, the failure is
    // still logged and shown, but no home screen is opened.
    client->Init(GameClient::AddClientModules, [self](std::exception_ptr failure) {
        LogFailure(failure);
        // The player's progress was kept as it was on disk; they should know why it looks lost.
        if (failure) GameClient::ShowTip(LocalizedUtil::T("ModMenu_LoadFailed"));
        if (self) self->OnClientReady();
    });
}

void ModMenu::OnClientReady() {
    // Before the home screen, so that its controls register for navigation as they appear.
    const GameClient::Client* client = GameClient::Client::Ins();
    if (client && client->Config.FocusNavigation)
        KPlugin::Focus::FocusManager::Ins().SetEnable(true);
    MainBoard::Show();
    AccountScreenLink::Shared().OnHomeShown();
    CheckUpdateIfNeed();
    // Hidden last, so the indicator stays up until the home screen has been opened.
    if (goLoading) goLoading->SetActive(false);
}

void ModMenu::CheckUpdateIfNeed() {
    const std::int64_t now = KPlugin::Time::WallClock::Current().UnixSeconds();
    // The interval is 3 hours and must be exceeded: 10800 seconds after the last pass still
    // returns, 10801 goes on. Before the first pass the stored time is 0, so the difference is
    // huge and the check proceeds.
    if (now - passUpdateTime <= UPDATE_CHECK_INTERVAL) return;
    GameClient::Client* client = GameClient::Client::Ins();
    if (!client) return;
    using KPlugin::Data::Json::JString;
    auto data = KPlugin::Data::Json::JObject::New();
    data->Add("appId", JString::New(client->Config.KGameAppID));
    data->Add("pkgType", JString::New(client->Native ? client->Native->GetPkgType() : ""));
    data->Add("udid", JString::New(client->Native ? client->Native->GetDeviceID() : ""));
    // The launcher is the listener. Only OnPassUpdate starts a new interval; OnError leaves
    // passUpdateTime alone.
    UpdateManager::Ins().CheckUpdate(client->Config.CheckUpdateURL, data, this);
}

void ModMenu::RestartIfUpdate() {
    if (hasPatch != 2) return;
    // Cleared before the restart, so another call finds 0 and does not restart again.
    hasPatch = 0;
    if (GameClient::Client* client = GameClient::Client::Ins()) client->RestartGame();
}

void ModMenu::OnPassUpdate() {
    passUpdateTime = KPlugin::Time::WallClock::Current().UnixSeconds();
    // With a patch, OnFindPatchUpdate has set 1, this makes it 2, and RestartIfUpdate resets it to
    // 0 and restarts. Without one it stays 0 and RestartIfUpdate returns at once.
    if (hasPatch == 1) hasPatch = 2;
    RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(const std::string&) {
    // The store takes the player from here; nothing restarts.
    UpdateManager::Ins().GoToMainUpdate();
}

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
    Engine::Log::Info("Find patch: " + info + ", " + KPlugin::Culture::FormatFloat(size));
    // Set before the fetch begins: a pass reported during that call would otherwise find 0 and
    // skip the restart.
    hasPatch = 1;
    UpdateManager::Ins().GotoPatchUpdate();
}

void ModMenu::OnError(const std::string& error) { Engine::Log::Error("热更新出错: " + error); }

void ModMenu::OnApplicationResume() {
    // A resume only repeats checks after one has passed; the first is made by OnClientReady.
    if (passUpdateTime != 0 && GameClient::Client::IsInited()) CheckUpdateIfNeed();
}

void ModMenu::Update() {
    const Engine::EventSystem* events = Engine::EventSystem::Current();
    // With navigation on, a cancel target may already have answered this release.
    if (events && events->Keys().Released(Engine::Key::Back) &&
        !KPlugin::Focus::FocusManager::TookBackRelease())
        OnBackKeyReleased();
}

void ModMenu::OnBackKeyReleased() {
    // Handlers are asked first, and the stack is examined only if none took the key. Above the
    // bottom, an untaken key is dropped.
    if (KUI::OfferBackKey(*this) || !KUI::AtBottom(*this)) return;
    if (GameClient::NativeBackPress* bottom = GameClient::NativeBackPress::Ins())
        bottom->OnBackPressed();
}

void ModMenu::OnDestroyed() {
    KUI::UIModOf<ModMenu>::OnDestroyed();
    GameClient::SetTipPresenter(nullptr);
    // Withdrawn before the link is reset, so the client no longer holds it while its state is
    // cleared.
    GameClient::AccountScreens::Install(nullptr);
    AccountScreenLink::Shared().Restart();
    AdvertScreens::Remove();
    LocalizedDict::Ins().UnLoad();
}

}  // namespace UI
