/*
 * Prepares the process-wide state a run needs before its first scene, mostly by handing folders,
 * resolvers, component types, service addresses and backends to static entry points. Values from
 * the command line win over the host's settings file, which in turn is laid over built-in
 * defaults. UseFolders has to come before InstallDesktopHost, because the settings file is looked
 * for in the data folder it chooses. ShutDown clears the host, the resolvers and the cached
 * resources, and belongs before the renderer and audio are destroyed.
 */
#include "app/launch/Startup.h"

#include "app/showcase/Showcase.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "client/ClientTypes.h"
#include "engine/application/Application.h"
#include "engine/application/Screen.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/files/AppFolders.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Motion.h"
#include "engine/ui/SpriteLookup.h"
#include "engine/ui/UiTypes.h"
#include "foundation/engine/FoundationEngineTypes.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/save/CacheFile.h"
#include "foundation/security/KeyAssetResolver.h"
#include "game/GameTypes.h"
#include "host/DesktopHost.h"
#include "net/resources/UResources.h"
#include "platform/NativeModule.h"
#include "platform/account/ZVPassLogin.h"
#include "platform/ads/ZuvoAds.h"
#include "platform/gamecenter/KGameCenter.h"
#include "platform/gamecenter/KGameCenterLink.h"
#include "screens/ScreenTypes.h"
#include "screens/home/ModMenu.h"

namespace App {
namespace {

using KPlugin::Localization::LanguageEnum;

// Where the screens' sprites are packed (docs/architecture/art.md).
constexpr std::string_view SPRITE_ATLAS = "UI";
// Its launcher picks the language, loads the dictionaries and starts the client.
constexpr std::string_view FIRST_SCENE = "Menu";

// zh and zht map to their own desktop languages; each other language is reported as English.
Engine::SystemLanguage DesktopLanguageFor(LanguageEnum language) {
    switch (language) {
        case LanguageEnum::zh:
            return Engine::SystemLanguage::ChineseSimplified;
        case LanguageEnum::zht:
            return Engine::SystemLanguage::ChineseTraditional;
        default:
            return Engine::SystemLanguage::English;
    }
}

// A window gets answers that take a moment and adverts on screen; a headless run answers at once
// unless its file says otherwise.
Host::HostSettings DesktopHostSettings(bool headless) {
    const std::filesystem::path file = Host::HostSettings::DefaultFile();
    const Host::HostSettings base =
        headless ? Host::HostSettings{} : Host::HostSettings::Windowed();
    try {
        // The base is passed in as the starting point for the file's values. An empty result and
        // an exception both end at the plain base below, so a bad file never stops the start-up.
        if (std::optional<Host::HostSettings> settings = Host::HostSettings::LoadFile(file, base))
            return *settings;
    } catch (const std::exception& e) {
        Engine::Log::Error("[App] " + file.string() + " is not used: " + e.what() +
                           "; the desktop host answers with its defaults");
    }
    return base;
}

}  // namespace

void UseFolders(const Options& options) {
    if (options.contentDir) {
        if (!std::filesystem::is_directory(*options.contentDir))
            throw std::runtime_error("--content-dir " + options.contentDir->string() +
                                     " is not a folder");
        // Made absolute here, so a later change of the working directory cannot move the folder.
        Engine::AppFolders::SetContentPath(std::filesystem::absolute(*options.contentDir));
    }
    if (options.dataDir)
        Engine::AppFolders::SetPersistentDataPath(std::filesystem::absolute(*options.dataDir));
    // Must follow the --data-dir override above; otherwise the cache would be rooted in the
    // default folder while the rest of the run uses the chosen one.
    CacheFile::SetRootDir(Engine::AppFolders::PersistentDataPath());
    CacheFile::SetErrorSink([](std::string_view message) { Engine::Log::Error(message); });
    // Nothing writes yet: what an earlier run's cut-short writes left can only be litter.
    if (const int removed =
            KPlugin::Files::RemoveStaleTemporaries(Engine::AppFolders::PersistentDataPath()))
        Engine::Log::Info("[Startup] removed " + std::to_string(removed) +
                          " temporary files that interrupted writes left");
}

void InstallKeyAssets() { KPlugin::Update::UResources::InstallKeyAssetResolver(); }

void InstallSpriteLookup() {
    Engine::SpriteLookup::SetResolver(
        [](std::string_view name) -> std::shared_ptr<const Engine::Sprite> {
            // The atlas is looked up on each call instead of being captured, so the resolver can
            // be installed before the atlas is loaded. An atlas that does not load and a name it
            // lacks both fall through to the single picture.
            if (const auto atlas = KPlugin::Update::UResources::Load<Engine::Atlas>(SPRITE_ATLAS)) {
                if (auto sprite = atlas->GetSprite(name)) return sprite;
            }
            return KPlugin::Update::UResources::Load<Engine::Sprite>(name);
        });
}

void UseLanguage(const Options& options) {
    if (options.language)
        Engine::Application::SetLanguageOverride(DesktopLanguageFor(*options.language));
}

void SeedRandom(const Options& options) {
    // Tests whether a seed was given, not its value, so a seed of 0 counts.
    if (options.seed) Engine::Random::Seed(*options.seed);
}

void RegisterTypes() {
    Engine::RegisterUiTypes();
    Engine::RegisterAudioTypes();
    Engine::RegisterMotionTypes();
    RHVUtility::RegisterFoundationEngineTypes();
    GameClient::RegisterClientTypes();
    Game::RegisterGameTypes();
    UI::RegisterScreenTypes();
    RegisterShowcaseTypes();
}

void InstallDesktopHost(const Options& options) {
    // Command-line addresses are worked out first and the game-centre one is written back into the
    // settings, so the clients configured here and the host itself agree on one service.
    Host::HostSettings settings = DesktopHostSettings(options.headless);
    // The host plays the store, which tells the same service about payments.
    settings.gameCentre = options.gameCentre.value_or(settings.gameCentre);
    KPlugin::KGameCenter::KGameCenter::SetBaseURL(settings.gameCentre);
    // The local stand-in service answers the advert service's paths too.
    GameClient::ZuvoAds::SetBaseURL(settings.gameCentre);
    KPlugin::KGameCenter::KGameCenterLink::Install();
    UI::ModMenu::contentUpdates = settings.contentUpdates;
    const std::string accounts = options.accountService.value_or(settings.accountService);
    GameClient::ZVPassLogin::SetServiceURL(accounts);
    // Without a web address of its own, the login's web side uses the same account service,
    // including one given on the command line.
    GameClient::ZVPassLogin::SetWebURL(settings.accountWeb.empty() ? accounts
                                                                   : settings.accountWeb);
    // Stays last: the settings are moved into the host, so nothing may read them after this.
    GameClient::NativeModule::SetHost(std::make_shared<Host::DesktopHost>(std::move(settings)));
}

void AttachBackends(Display& display, Engine::AudioBackend& audio) {
    const Engine::TextureSize size = display.Size();
    Engine::Screen::SetSize(size.width, size.height);
    // Hands over bare pointers, so the display's renderer and the audio backend must live until
    // ShutDown blanks the context.
    Engine::Resources::Shared().SetContext({&display.Renderer(), &audio});
}

void OpenFirstScene(Engine::World& world, const Options& options) {
    if (options.showcase) {
        OpenShowcase(world);
    } else {
        world.Scenes().Load(FIRST_SCENE);
    }
}

void ShutDown() {
    GameClient::NativeModule::SetHost(nullptr);
    GameClient::GameCentreLink::Install(nullptr);
    // The cache is emptied while the context still names the renderer and audio, and only then is
    // the context blanked.
    Engine::Resources::Shared().Clear();
    Engine::Resources::Shared().SetContext({});
    KPlugin::Security::KeyAssetResolver::Install(nullptr);
    Engine::SpriteLookup::SetResolver(nullptr);
}

}  // namespace App
