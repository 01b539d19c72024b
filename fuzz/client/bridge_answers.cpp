// The host's answers and events as the bridge hands them to the game's handlers, from a running
// client. Each input line is one thing the host does, a frame apart:
//
//   answer <callback number> <JSON text>    the answer to a call (1 is the start-up call "init")
//   event <name> <JSON text>                 an event the host pushes ("Config.Update", ...)
//   call video|inter                         the game asks for a rewarded video or interstitial
//
// Whatever the host sends, nothing escapes a frame or a handler, and once start-up has been
// answered the client finishes it, holds the answer's "Config" as its native layer, and writes a
// save that reads back as an object.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/SaveDocument.h"
#include "client/Utility.h"
#include "foundation/json/JObject.h"
#include "fuzz/support/FuzzCheck.h"
#include "tests/client/support/HeadlessClient.h"

namespace {

using FuzzSupport::Require;
using GameClient::INativeListener;
using GameClient::NativeArgs;
using GameClient::NativeValue;
using KPlugin::Data::Json::JObject;

// The desktop host for every call, except that the fuzzer answers the start-up call: what the
// desktop host would answer by itself never comes (every outcome is "never").
class FuzzedHost final : public GameClient::INativeHost {
public:
    FuzzedHost() : desktop_(NeverAnswering()) {}

    std::string GetFunc(std::int32_t number) override { return desktop_.GetFunc(number); }
    NativeValue Call(const std::string& method, const NativeArgs& args) override {
        if (method == "setCallback")
            listener_ = std::get<std::shared_ptr<INativeListener>>(args.at(0));
        if (method == "init") return {};
        return desktop_.Call(method, args);
    }

    INativeListener* Listener() const { return listener_.get(); }

private:
    static Host::HostSettings NeverAnswering() {
        Host::HostSettings settings;
        for (Host::Outcome* outcome : {&settings.order, &settings.restore, &settings.login,
                                       &settings.video, &settings.interstitial, &settings.scan})
            *outcome = Host::Outcome::Never;
        return settings;
    }

    Host::DesktopHost desktop_;
    std::shared_ptr<INativeListener> listener_;
};

// The first word of `line`, taken off it.
std::string_view Word(std::string_view& line) {
    const std::size_t space = line.find(' ');
    const std::string_view word = line.substr(0, space);
    line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    return word;
}

// The first answer to the start-up call is the one the bridge hands on; later ones are dropped.
struct Delivered {
    std::optional<std::string> startupAnswer;
};

void Play(std::string_view line, INativeListener& host, Delivered& delivered) {
    const std::string_view what = Word(line);
    if (what == "answer") {
        const std::string_view number = Word(line);
        std::int32_t id = 0;
        for (char digit : number.substr(0, 6)) {
            if (digit < '0' || digit > '9') break;
            id = id * 10 + (digit - '0');
        }
        if (id == 1 && !delivered.startupAnswer) delivered.startupAnswer = line;
        host.onCallback(id, std::string(line));
    } else if (what == "event") {
        const std::string name(Word(line));
        host.onEvent(name, std::string(line));
    } else if (what == "call" && line == "video") {
        GameClient::Utility::Ads_ShowVideo([] {});
    } else if (what == "call" && line == "inter") {
        GameClient::Utility::ShowInter(
            "", [] {}, [] {});
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzSupport::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TestSupport::HeadlessClient game;
    const auto host = std::make_shared<FuzzedHost>();
    GameClient::NativeModule::SetHost(host);
    GameClient::Client* client = game.CreateClient();
    game.Step();
    Require(host->Listener() != nullptr, "the bridge hands the host its listener at start-up");

    Delivered delivered;
    std::string_view lines = FuzzSupport::Text(data, size);
    for (int count = 0; !lines.empty() && count < 64; ++count) {
        const std::size_t end = lines.find('\n');
        Play(lines.substr(0, end), *host->Listener(), delivered);
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
        game.Step();
    }
    game.Step(2);
    Require(!FuzzSupport::FailureEscaped(game.log), "nothing escapes a frame or a handler");
    Require(client->Inited == delivered.startupAnswer.has_value(),
            "start-up finishes exactly when the host answered it");
    if (client->Inited) {
        const auto answer = JObject::OptParse(*delivered.startupAnswer);
        const auto config = (*answer)["Config"]->GetObject();
        Require(!config || config->ToString() == client->Config.NativeConfig->ToString(),
                "the start-up answer's configuration is the native layer");
        client->SaveData();
        Require(JObject::Parse(game.data.Folder().Read(GameClient::SAVE_FILE)) != nullptr,
                "the save written after the host's answers reads back as an object");
    }
    return 0;
}
