#include "net/rpc/WsAddress.h"

#include <algorithm>
#include <cctype>

namespace KPlugin::RPC {
namespace {

constexpr std::string_view SCHEME = "ws://";

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

bool IsHostCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_';
}

bool IsDigits(std::string_view text) {
    return !text.empty() && text.size() <= 5 && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
    });
}

// A path and query may hold any visible character but no space or control character.
bool IsTargetCharacter(char c) {
    auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7f && c != '#';
}

}  // namespace

std::optional<WsAddress> ParseWsAddress(std::string_view url) {
    if (!StartsWithIgnoreCase(url, SCHEME)) return std::nullopt;
    std::string_view rest = url.substr(SCHEME.size());
    std::size_t authorityEnd = std::min(rest.find('/'), rest.find('?'));
    std::string_view authority = rest.substr(0, authorityEnd);
    std::string_view target =
        authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
    std::string_view host = authority;
    std::string_view port = "80";
    if (!host.empty() && host.front() == '[') {
        std::size_t close = host.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        std::string_view afterBracket = host.substr(close + 1);
        if (!afterBracket.empty()) {
            if (afterBracket.front() != ':') return std::nullopt;
            port = afterBracket.substr(1);
        }
        host = host.substr(1, close - 1);
        if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
            }))
            return std::nullopt;
    } else {
        std::size_t colon = host.find(':');
        if (colon != std::string_view::npos) {
            port = host.substr(colon + 1);
            host = host.substr(0, colon);
        }
        if (host.empty() || !std::all_of(host.begin(), host.end(), IsHostCharacter))
            return std::nullopt;
    }
    if (!IsDigits(port) || std::stoi(std::string(port)) > 65535) return std::nullopt;
    if (!std::all_of(target.begin(), target.end(), IsTargetCharacter)) return std::nullopt;
    const bool rootPath = target.empty() || target.front() == '?';
    return WsAddress{std::string(host), std::string(port),
                     std::string(rootPath ? "/" : "") + std::string(target)};
}

}  // namespace KPlugin::RPC
