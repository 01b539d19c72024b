#pragma once
// How the desktop host answers: the outcome of every call whose answer a real host would get
// from a person or a store (purchases, logins, adverts, scans), and what it reports about itself.
// Tests set the fields; a player on the desktop writes them into a JSON file (LoadFile) to walk
// every path the game has:
//
//   {"order": "fail", "video": "cancel", "videoReady": false, "scan": "never",
//    "Config": {"SupportIAP": true}, "packageType": "desktop",
//    "gameCentre": "http://127.0.0.1:8642", "answerSeconds": 0.5, "advertSeconds": 5,
//    "contentUpdates": true, "accountService": "http://127.0.0.1:8642"}
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/json/JObject.h"

namespace Host {

using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;

// succeed: the person paid, watched or scanned. fail: the store or advert network refused (the
// game gets no answer object). cancel: the person backed out. never: no answer ever comes.
enum class Outcome { Succeed, Fail, Cancel, Never };

std::string_view OutcomeName(Outcome outcome);
std::optional<Outcome> ParseOutcome(std::string_view name);

struct HostSettings {
    Outcome order = Outcome::Succeed;
    Outcome restore = Outcome::Succeed;
    Outcome login = Outcome::Succeed;
    Outcome video = Outcome::Succeed;
    Outcome interstitial = Outcome::Succeed;
    Outcome scan = Outcome::Succeed;
    bool videoReady = true;
    // How long purchases, restores and adverts that do not play take to answer; 0: at once.
    double answerSeconds = 0;
    // How long an advert that plays stays on screen (the stand-in panel with its countdown and
    // close button); 0: no panel, the advert ends after answerSeconds.
    double advertSeconds = 0;

    std::string packageType = "desktop";
    std::string channelName = "desktop";
    // Empty: this machine's id.
    std::string deviceId;
    // The "Config" of the start-up answer: the game's native configuration layer.
    JRef<JObject> config = JObject::New();
    // The "LoginData" of the start-up answer and of a successful login; absent: a desktop guest.
    JRef<JObject> loginData;
    // What a successful camera scan read.
    std::string scanCode = "BALLSORT-DESKTOP";
    // The game-centre service the desktop build reports to; empty: none.
    std::string gameCentre;
    // Whether the launcher switches the content-update check on (it asks the game-centre
    // service's update address); off as the game ships.
    bool contentUpdates = false;
    // The maker's account service and its web front (the user centre); an empty web front is
    // the service's own address.
    std::string accountService;
    std::string accountWeb;
    // Where "savePhoto" puts pictures; empty: saving photos fails.
    std::filesystem::path photoFolder;

    // Members as in the example above; a member of the wrong kind or an unknown outcome raises
    // std::invalid_argument naming it, unknown members are refused too so typos are not silent.
    // Members not in the file keep `base`'s values (a default HostSettings without one).
    static HostSettings FromJson(const JObject& json);
    static HostSettings FromJson(const JObject& json, HostSettings base);
    // The file's settings; none when there is no file.
    static std::optional<HostSettings> LoadFile(const std::filesystem::path& file);
    static std::optional<HostSettings> LoadFile(const std::filesystem::path& file,
                                                HostSettings base);
    // What a player at a window sees without a file: answers take a moment and adverts show
    // their panel. Tests and headless runs keep the instant answers of a default HostSettings.
    static HostSettings Windowed();
    // Where a player keeps them: "desktop-host.json" in the persistent data folder.
    static std::filesystem::path DefaultFile();
};

}  // namespace Host
