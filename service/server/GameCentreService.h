#pragma once
// The local game-centre service: cpp-httplib on 127.0.0.1, the wire format of every call, the
// fault switch in front of every call, and the store behind them. The endpoints come in groups,
// one file each under service/endpoints/, each adding its methods with AddMethod.
#include <httplib.h>

#include <atomic>
#include <memory>
#include <string_view>

#include "service/server/Faults.h"
#include "service/server/ServiceCall.h"
#include "service/server/ServiceOptions.h"
#include "service/server/ServiceStore.h"

namespace Service {

class GameCentreService {
public:
    explicit GameCentreService(ServiceOptions options);
    // Stops a service still listening.
    ~GameCentreService();
    GameCentreService(const GameCentreService&) = delete;
    GameCentreService& operator=(const GameCentreService&) = delete;

    void AddMethod(std::string_view method, Endpoint endpoint);
    // A route outside the game-centre wire format (form posts of the account, advert and update
    // services, the store's notices, pictures and patch files), behind the same fault switch. A
    // "corrupt" fault changes one byte of what it answers. Its bodies are not kept in
    // "calls.jsonl": form posts may carry passwords.
    void AddPost(const std::string& pattern, httplib::Server::Handler handler);
    void AddGet(const std::string& pattern, httplib::Server::Handler handler);

    // The port listened on; throws std::runtime_error when it cannot bind.
    int Bind();
    // Answers until Stop.
    void Listen();
    void Stop();

    ServiceStore& Store() { return store_; }
    FaultSwitch& Faults() { return faults_; }
    const ServiceOptions& Options() const { return options_; }

private:
    void AddControl();
    // True when the fault answered the call in place of the endpoint.
    bool MeetFault(const Fault& fault, const httplib::Request& request,
                   httplib::Response& response);
    httplib::Server::Handler BehindFaults(httplib::Server::Handler handler);

    ServiceOptions options_;
    ServiceStore store_;
    FaultSwitch faults_;
    httplib::Server server_;
    std::atomic<bool> stopping_ = false;
};

}  // namespace Service
