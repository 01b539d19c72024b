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
    // A plain POST route (form posts of the account and advert services, the store's notices, the
    // update check): the fault switch stands in front of it as it does for the methods, and a
    // "corrupt" fault changes the first byte of its answer. Its bodies are not kept in
    // "calls.jsonl": form posts may carry passwords.
    void AddPost(const std::string& pattern, httplib::Server::Handler handler);
    // A GET route (pictures and patch files the service serves), behind the fault switch too.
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
