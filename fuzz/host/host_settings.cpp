// The desktop host's settings file, read as the game reads it at start-up, then answering the
// client's start through the bridge. A file is either used or refused with the reason
// (std::invalid_argument or JsonException) and left as it was; with a file that is used the
// client starts, and the start-up answer carries the file's "Config" and "LoginData" to the game
// unchanged.
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/json/JsonException.h"
#include "fuzz/support/FuzzCheck.h"
#include "host/HostSettings.h"
#include "platform/LoginModule.h"
#include "tests/client/support/HeadlessClient.h"

namespace {

using FuzzSupport::Require;

std::optional<Host::HostSettings> Load() {
    try {
        const auto settings = Host::HostSettings::LoadFile(Host::HostSettings::DefaultFile());
        Require(settings.has_value(), "a file that is there is read");
        return settings;
    } catch (const std::invalid_argument&) {
    } catch (const KPlugin::Data::Json::JsonException&) {}
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string original(FuzzSupport::Text(data, size));
    TestSupport::HeadlessClient game;
    game.data.Folder().Write("desktop-host.json", original);
    const std::optional<Host::HostSettings> settings = Load();
    Require(game.data.Folder().Read("desktop-host.json") == original,
            "reading the file leaves it as it was");
    if (!settings) return 0;

    game.host = std::make_shared<Host::DesktopHost>(*settings);
    GameClient::NativeModule::SetHost(game.host);
    GameClient::Client* client = game.StartClient();
    Require(client->Inited && game.startups == 1, "start-up finishes once");
    Require(!FuzzSupport::FailureEscaped(game.log), "nothing escapes a frame");
    Require(client->Config.NativeConfig->ToString() == settings->config->ToString(),
            "the file's configuration reaches the game unchanged");
    if (settings->loginData) {
        Require(client->Login->LoginData &&
                    client->Login->LoginData->ToString() == settings->loginData->ToString(),
                "the file's login data reaches the game unchanged");
    }
    return 0;
}
