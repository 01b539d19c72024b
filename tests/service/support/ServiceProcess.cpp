/*
 * Starts the service as a child process and talks to it from a test. The constructor builds the
 * command line, launches the binary and reads its output until the line with its address appears;
 * SetFault then posts to that address. Journal does not use the connection: it reads the file the
 * service writes in the data folder.
 */
#include "tests/service/support/ServiceProcess.h"
#include "BuildPaths.h"

#include <httplib.h>

#include <fstream>
#include <stdexcept>

namespace TestSupport {
namespace {

std::vector<std::string> WithDefaults(const std::filesystem::path& dataDir,
                                      const std::vector<std::string>& extra) {
    // Port 0 lets the system pick a free port, so the real one is known only from the output. The
    // extra arguments come after the defaults.
    std::vector<std::string> arguments{"--data", dataDir.string(), "--port", "0"};
    arguments.insert(arguments.end(), extra.begin(), extra.end());
    return arguments;
}

constexpr const char* LISTENING = "listening on ";

}  // namespace

std::filesystem::path ServiceBinary() {
    return std::filesystem::path(BALLSORT_BINARY_DIR) / "service" / "gamecentre-service";
}

ServiceProcess::ServiceProcess(const std::filesystem::path& dataDir,
                               const std::vector<std::string>& extra)
    : dataDir_(dataDir), process_(ServiceBinary(), WithDefaults(dataDir, extra)) {
    // The callback returns true while no address has been seen, which asks for another line, and
    // false once url_ is filled.
    process_.ReadLines(std::chrono::seconds(10), [this](const std::string& line) {
        const std::size_t at = line.find(LISTENING);
        if (at != std::string::npos) url_ = line.substr(at + std::string(LISTENING).size());
        return url_.empty();
    });
    if (url_.empty()) throw std::runtime_error("the service did not start");
}

void ServiceProcess::SetFault(const std::string& mode, int count, double delaySeconds) {
    httplib::Client client(url_);
    // mode goes into the JSON as it is, so it must not contain quotes or backslashes.
    std::string body = "{\"mode\":\"" + mode + "\",\"delay\":" + std::to_string(delaySeconds);
    // A count of 0 or less is left out of the request, which means the fault has no limit.
    if (count > 0) body += ",\"count\":" + std::to_string(count);
    body += "}";
    const httplib::Result result = client.Post("/control/fault", body, "application/json");
    if (!result || result->status != 200) throw std::runtime_error("the service took no fault");
}

std::vector<std::string> ServiceProcess::Journal() const {
    std::vector<std::string> lines;
    // If the file does not exist yet, the loop reads nothing and the list is empty.
    std::ifstream in(dataDir_ / "journal.jsonl");
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace TestSupport
