/*
 * Feeds two receivers: Event converts its parameters and reports them to the host bridge, while
 * Init starts the game-centre client with a KGameConfig that looks up the client and bridge on
 * each call. Nothing is cached here, so a configuration value or patch code that changes later is
 * seen at the next read. The lookups tolerate a missing client or bridge and fall back to empty
 * values.
 */
#include "platform/AnalytcsModule.h"

#include "client/Client.h"
#include "net/update/UpdateManager.h"
#include "platform/NativeModule.h"
#include "platform/gamecenter/KGameCenter.h"

namespace GameClient {
namespace {

using KPlugin::KGameCenter::KGameCenter;

NativeModule* Native() {
    Client* client = Client::Ins();
    return client ? client->Native : nullptr;
}

}  // namespace

std::string AnalytcsModule::KGameConfig::AppID() const {
    Client* client = Client::Ins();
    return client ? client->Config.KGameAppID : std::string();
}

std::string AnalytcsModule::KGameConfig::UDID() const {
    NativeModule* native = Native();
    return native ? native->GetDeviceID() : std::string();
}

std::string AnalytcsModule::KGameConfig::PkgType() const {
    NativeModule* native = Native();
    return native ? native->GetPkgType() : std::string();
}

std::string AnalytcsModule::KGameConfig::PkgVersion() const {
    Client* client = Client::Ins();
    // The patch code comes from the update manager, not the configuration, so the version changes
    // with an installed patch while the version code stays.
    return PkgVersionOf(client ? client->Config.VersionCode : 0,
                        KPlugin::Update::UpdateManager::Ins().PatchVersionCode());
}

JRef<JObject> AnalytcsModule::KGameConfig::DeviceInfo() const {
    NativeModule* native = Native();
    // Falls back to an empty object, so callers get an object to read and not null.
    return native ? native->GetDeviceInfo() : JObject::New();
}

std::string AnalytcsModule::PkgVersionOf(int versionCode, int patchVersionCode) {
    return std::to_string(versionCode) + "." +
           std::to_string(patchVersionCode < 0 ? 0 : patchVersionCode);
}

void AnalytcsModule::Init(const JsonLiteDB&, const JRef<JObject>&, std::function<void()> cb) {
    NativeModule* native = Native();
    if (native) native->RequestTracking([](const JRef<JObject>&) {});
    // The client gets its identity before the account is set on it, and cb runs last, once both
    // are done.
    KGameCenter::Init(std::make_shared<KGameConfig>());
    SetAccount(native ? native->GetDeviceID() : std::string(), "none");
    cb();
}

void AnalytcsModule::SetAccount(const std::string& id, const std::string& name) {
    KGameCenter::SetAccount(id, name);
}

void AnalytcsModule::SetValid() { KGameCenter::SetValid(); }

NativeMap AnalytcsModule::ToNativeMap(const StatParams& parameters) {
    NativeMap map;
    map.reserve(parameters.size());
    for (const auto& [key, value] : parameters) {
        // Text is tested first, then double; whatever else the value holds goes through Text, so
        // no parameter is dropped.
        if (const auto* text = std::get_if<std::string>(&value.Get()))
            map.emplace_back(key, *text);
        else if (const auto* number = std::get_if<double>(&value.Get()))
            map.emplace_back(key, *number);
        else
            map.emplace_back(key, value.Text());
    }
    return map;
}

void AnalytcsModule::Event(const std::string& eventName, const std::string&,
                           const std::optional<StatParams>& parameters) {
    // Absent parameters are reported as an empty map, so the event itself still goes out.
    if (NativeModule* native = Native())
        native->ReportEvent(eventName, parameters ? ToNativeMap(*parameters) : NativeMap{});
}

}  // namespace GameClient
