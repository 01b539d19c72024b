#pragma once
// The service's command line. It always listens on 127.0.0.1.
//
//   gamecentre-service --data DIR [--port N] [--heartbeat SECONDS] [--config FILE]
//                      [--fault MODE] [--delay SECONDS]
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "service/server/Faults.h"

namespace Service {

struct ServiceOptions {
    // Where the received journal records and the sessions are kept; made when missing.
    std::filesystem::path dataDir;
    // 0: any free port (the chosen one is printed).
    int port = 8642;
    // The heartbeat interval and the remote configuration every upload answer carries.
    int heartbeat = 60;
    std::optional<std::filesystem::path> configFile;
    Fault fault;
};

struct ParsedOptions {
    std::optional<ServiceOptions> options;  // none: see `message`
    bool help = false;
    std::string message;
};

ParsedOptions ParseServiceOptions(std::span<const std::string_view> arguments);
std::string ServiceHelp();

}  // namespace Service
