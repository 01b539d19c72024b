#include "net/rpc/WsClientSettings.h"

#include <stdexcept>

#include "engine/files/AppFolders.h"
#include "foundation/files/FileRead.h"
#include "foundation/json/Json.h"

namespace KPlugin::RPC {

std::optional<WsClientSettings> WsClientSettings::LoadFile(const std::filesystem::path& file) {
    std::error_code unused;
    if (!std::filesystem::exists(file, unused)) return std::nullopt;
    try {
        JRef<JObject> document = JObject::Parse(Files::ReadFileText(file));
        if (!document) throw std::runtime_error("not a JSON object");
        WsClientSettings settings;
        settings.URL = (*document)["URL"]->AsString();
        auto text = [&](std::string_view name, std::string& into) {
            if (JRef<JToken> value = (*document)[name]; !value->IsNone()) into = value->AsString();
        };
        auto flag = [&](std::string_view name, bool& into) {
            if (JRef<JToken> value = (*document)[name]; !value->IsNone()) into = value->AsBool();
        };
        text("EncryptKey", settings.EncryptKey);
        text("EncryptIV", settings.EncryptIV);
        flag("AutoReconnect", settings.AutoReconnect);
        flag("AutoPing", settings.AutoPing);
        flag("WriteLog", settings.WriteLog);
        return settings;
    } catch (const std::runtime_error& failure) {  // JSON failures among them
        throw std::runtime_error(file.string() + ": " + failure.what());
    }
}

std::filesystem::path WsClientSettings::DefaultFile() {
    return Engine::AppFolders::PersistentDataPath() / FILE_NAME;
}

WsClient& WsClientSettings::Start() const {
    WsClient& client = WsClient::Create();
    client.URL = URL;
    client.EncryptKey = EncryptKey;
    client.EncryptIV = EncryptIV;
    client.AutoReconnect = AutoReconnect;
    client.AutoPing = AutoPing;
    client.WriteLog = WriteLog;
    client.Connect();
    return client;
}

}  // namespace KPlugin::RPC
