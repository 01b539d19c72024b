// gamecentre-service: the local stand-in for the game-centre service (see --help).
#include <pthread.h>

#include <csignal>
#include <exception>
#include <iostream>
#include <string_view>
#include <thread>
#include <vector>

#include "service/endpoints/Endpoints.h"
#include "service/server/GameCentreService.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const Service::ParsedOptions parsed = Service::ParseServiceOptions(arguments);
    if (parsed.help) {
        std::cout << parsed.message;
        return 0;
    }
    if (!parsed.options) {
        std::cerr << parsed.message << "\n" << Service::ServiceHelp();
        return 2;
    }
    // Interrupts and terminations are taken by one waiting thread, which stops the service
    // outside any signal handler; a client that goes away mid-answer must not end it.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        Service::GameCentreService service(*parsed.options);
        Service::AddAllEndpoints(service);
        const int port = service.Bind();
        std::thread stopper([&service, stopSignals] {
            int signal = 0;
            sigwait(&stopSignals, &signal);
            service.Stop();
        });
        stopper.detach();
        std::cout << "gamecentre-service listening on http://127.0.0.1:" << port << std::endl;
        service.Listen();
    } catch (const std::exception& e) {
        std::cerr << "gamecentre-service: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
