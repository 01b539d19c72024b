#pragma once
// A server address the WebSocket client may connect to: "ws://" (any letter case), a host, an
// optional port (80 when absent) and a path with its query ("/" when absent). Secure "wss://"
// addresses are not spoken by this client and are refused like any other malformed address.
#include <optional>
#include <string>
#include <string_view>

namespace KPlugin::RPC {

struct WsAddress {
    std::string host;
    std::string port;
    std::string target;
};

// The parts of `url`, or nothing when it is not a well-formed absolute "ws://" address.
std::optional<WsAddress> ParseWsAddress(std::string_view url);

}  // namespace KPlugin::RPC
