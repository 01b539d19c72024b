#pragma once
// The built gamecentre-service run as the README runs it, on a free port of 127.0.0.1 with a
// data folder of the test's own, and told which fault to play through its control address.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/foundation/support/ChildProcess.h"

namespace TestSupport {

std::filesystem::path ServiceBinary();

class ServiceProcess {
public:
    // Throws std::runtime_error when the service does not come up.
    ServiceProcess(const std::filesystem::path& dataDir,
                   const std::vector<std::string>& extra = {});

    // "http://127.0.0.1:PORT"
    const std::string& Url() const { return url_; }
    // mode: none, slow, error, garbage, reset, missing or corrupt; count: calls it lasts (0: until
    // changed).
    void SetFault(const std::string& mode, int count = 0, double delaySeconds = 30);

    // The records the service received, one JSON text each, in arrival order.
    std::vector<std::string> Journal() const;

private:
    std::filesystem::path dataDir_;
    ChildProcess process_;
    std::string url_;
};

}  // namespace TestSupport
