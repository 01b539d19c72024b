#pragma once
// Analytics: named game events reported to the host, and the game-centre client started with
// the game's identity so its session records and remote configuration flow.
#include <memory>
#include <optional>
#include <string>

#include "client/BaseModule.h"
#include "platform/NativeHost.h"
#include "platform/analytics/StatValue.h"
#include "platform/gamecenter/KGameConfig.h"

namespace GameClient {

class AnalytcsModule final : public BaseModule {
public:
    // The game's identity at the game-centre service, read from the live state on every use.
    class KGameConfig final : public KPlugin::KGameCenter::KGameConfig {
    public:
        std::string AppID() const override;
        std::string UDID() const override;
        std::string PkgType() const override;
        std::string PkgVersion() const override;
        JRef<JObject> DeviceInfo() const override;
    };

    // Asks the host for tracking, starts the game-centre client and sets its account to the
    // device, in that order.
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;

    void SetAccount(const std::string& id, const std::string& name);
    void SetValid();
    // Text and numbers are reported as they are; truth values and enumerations as their text.
    // The label is not reported.
    void Event(const std::string& eventName, const std::string& label,
               const std::optional<StatParams>& parameters);

    // "12.3" for version code 12 with patch 3. Without a patch the patch code is below 0 and the
    // version reads "12.0".
    static std::string PkgVersionOf(int versionCode, int patchVersionCode);
    // What the host receives for a map.
    static NativeMap ToNativeMap(const StatParams& parameters);
};

}  // namespace GameClient
