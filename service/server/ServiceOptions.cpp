#include "service/server/ServiceOptions.h"

#include <charconv>

namespace Service {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

ParsedOptions Mistake(std::string message) { return {std::nullopt, false, std::move(message)}; }

}  // namespace

std::string ServiceHelp() {
    return "usage: gamecentre-service --data DIR [--port N] [--heartbeat SECONDS] [--config FILE]\n"
           "                          [--fault none|slow|error|garbage|reset|missing|corrupt]\n"
           "                          [--delay SECONDS]\n"
           "Listens on 127.0.0.1 (port 0: any free port) and keeps what it receives under DIR.\n";
}

ParsedOptions ParseServiceOptions(std::span<const std::string_view> arguments) {
    ServiceOptions options;
    bool haveData = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view flag = arguments[i];
        if (flag == "--help" || flag == "-h") return {std::nullopt, true, ServiceHelp()};
        if (i + 1 >= arguments.size()) return Mistake(std::string(flag) + " needs a value");
        const std::string_view value = arguments[++i];
        if (flag == "--data") {
            options.dataDir = std::string(value);
            haveData = !value.empty();
        } else if (flag == "--port") {
            std::optional<int> port = ParseNumber<int>(value);
            if (!port || *port < 0 || *port > 65535)
                return Mistake("--port " + std::string(value) + " is not a port");
            options.port = *port;
        } else if (flag == "--heartbeat") {
            std::optional<int> seconds = ParseNumber<int>(value);
            if (!seconds || *seconds < 0)
                return Mistake("--heartbeat " + std::string(value) + " is not a number of seconds");
            options.heartbeat = *seconds;
        } else if (flag == "--config") {
            options.configFile = std::string(value);
        } else if (flag == "--fault") {
            std::optional<FaultMode> mode = ParseFaultMode(value);
            if (!mode) return Mistake("--fault " + std::string(value) + " is not a fault");
            options.fault.mode = *mode;
        } else if (flag == "--delay") {
            std::optional<double> seconds = ParseNumber<double>(value);
            if (!seconds || *seconds < 0)
                return Mistake("--delay " + std::string(value) + " is not a number of seconds");
            options.fault.delaySeconds = *seconds;
        } else {
            return Mistake("unknown option " + std::string(flag));
        }
    }
    if (!haveData) return Mistake("--data DIR is needed");
    return {options, false, {}};
}

}  // namespace Service
