#pragma once
// Whether this installation talks to a remote-procedure server at all. The game ships without the
// settings file, so no client is made and nothing is sent; an installation that wants one puts
// "ws-client.json" in the persistent data folder:
//   {"URL": "ws://127.0.0.1:9000/rpc", "EncryptKey": "", "EncryptIV": "",
//    "AutoReconnect": true, "AutoPing": true, "WriteLog": false}
// Only "URL" is required; the switches default to the client's own defaults, and frames are
// enciphered only when both the key and the IV are given.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "net/rpc/WsClient.h"

namespace KPlugin::RPC {

struct WsClientSettings {
    static constexpr std::string_view FILE_NAME = "ws-client.json";

    std::string URL;
    std::string EncryptKey;
    std::string EncryptIV;
    bool AutoReconnect = true;
    bool AutoPing = true;
    bool WriteLog = false;

    // The settings of the file; none when there is no such file. A file that is not a JSON object
    // with a text "URL" (or whose switches are of the wrong kind) throws std::runtime_error naming
    // the file.
    static std::optional<WsClientSettings> LoadFile(const std::filesystem::path& file);
    // "ws-client.json" in the persistent data folder.
    static std::filesystem::path DefaultFile();

    // A client made by WsClient::Create with these settings, already connecting.
    WsClient& Start() const;
};

}  // namespace KPlugin::RPC
