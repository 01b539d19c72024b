#pragma once
// Every switch, tuning number and address the game reads at run time. A value comes from, weakest
// first: its default; the packaged document "ClientConfig" (seven fields only); and three remote
// layers that arrive while the game runs, each kept in a document of its own: the native layer
// (the host's start-up answer and price updates), the server layer (the game-centre service) and
// the third layer (the host's "Config.Update" event). A key is looked up in the third layer, then
// the server layer, then the native one; the remote fields are read again after every layer
// update, so the stronger layer wins whatever order the layers arrive in.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/json/JArray.h"
#include "foundation/json/JObject.h"

namespace GameClient {

using KPlugin::Data::Json::JArray;
using KPlugin::Data::Json::JObject;
using KPlugin::Data::Json::JRef;
using KPlugin::Data::Json::JToken;

class ClientConfig {
public:
    // The defaults overlaid by the packaged "ClientConfig", deciphered with the packaged DES key.
    // A missing or undecipherable document leaves the defaults, with a warning.
    static ClientConfig Load();

    // Reads the packaged fields from `data`; missing keys give empty, 0 or false.
    void Set(const JObject& data);
    JRef<JObject> ToJson() const;

    // The layered lookup: the third layer's value when it holds one that is not null, else the
    // server layer's, else the native layer's entry (a JNone when it has none).
    JRef<JToken> operator[](std::string_view name) const;

    // Each merges the object into its layer (nested objects member by member) and reads the
    // remote fields again; an absent object changes nothing. OnChange is told in every case.
    void UpdateNativeConfig(const JRef<JObject>& data);
    void UpdateServerConfig(const JRef<JObject>& data);
    void UpdateThirdConfig(const JRef<JObject>& data);
    // Reads every remote field from the layers, keeping its current value where no layer holds
    // a usable one.
    void Update();

    JRef<JObject> NativeConfig = JObject::New();
    JRef<JObject> ServerConfig = JObject::New();
    JRef<JObject> ThirdConfig = JObject::New();
    std::function<void()> OnChange;

    // Packaged.
    std::string Version;
    int VersionCode = 0;
    bool TVMode = false;
    bool Log = false;
    bool ShowFPS = false;
    std::string KGameAppID;
    bool SupportIAP = false;  // packaged, then remote

    // Remote.
    bool SupportFeedback = true;
    bool SupportUserCenter = true;
    bool SupportCDKey = false;
    bool SupportQRCode = false;
    bool SupportShare = true;
    bool SupportLeaderboard = false;
    bool SupportSNS = false;
    bool SupportMoreGame = false;
    bool SupportScan = false;
    // Remote-control navigation of every screen (television boxes); the host's native layer
    // switches it on, the shipped game never does.
    bool FocusNavigation = false;
    // Copied from the game-centre client (GameCentreLink) on every update when one is installed.
    std::string CheckUpdateURL;
    std::string FeedbackURL;
    std::string ShareURL = "https://ballsort.example/share";
    std::string TypeName = "test";
    bool CanAutoLogin = false;
    bool SupportPay = false;
    bool SupportQuit = false;
    bool SupportReview = true;
    bool UseZuvo = false;
    std::string ZuvoAppID;
    bool IsConnectSNS = false;
    // Absent when no layer holds "AdHideTime" (the previous value is not kept).
    JRef<JArray> AdHideTime;
    // IsShowHongBao in Simplified Chinese, IsShowPaypal in every other language.
    bool SupportCash = false;
    int game_rev_gift = 45;
    bool IsShowHongBao = false;
    bool IsShowPaypal = false;
    int game_undo_times = 5;
    // 0 never, -1 after every win, N after wins of levels that are multiples of N.
    int rate_open = 10;
    int is_sleep_time = 40;
    int is_level = 3;
    int is_time = 120;
    int Guide_arrow = 8;
    int Reward_IS_Switch = 0;
    int is_safe_level = 10;
    int is_safe_time = 180;
    int Piggy_Bank_Num = 0;
    // Fixed.
    int New_Pack_Open = 9;
    std::int64_t Time_Pack_left_time = 172800;
    // Remote.
    int back_rune_unlock = 3;
    int transform_rune_unlock = 6;
    int seek_rune_unlock = 9;
    std::string Terms_URL = "https://ballsort.example/terms";
    std::string Privevy_URL = "https://ballsort.example/privacy";

private:
    void UpdateLayer(JRef<JObject>& layer, const JRef<JObject>& data);
    bool Remote(std::string_view key, bool current) const;
    int Remote(std::string_view key, int current) const;
    std::string Remote(std::string_view key, const std::string& current) const;
};

}  // namespace GameClient
