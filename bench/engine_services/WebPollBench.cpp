// The frame loop polls the web pump every frame, mostly while requests wait for their answers.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/web/WebRequests.h"
#include "tests/engine/support/LoopbackListener.h"

namespace {

void PollWithWaitingRequests(benchmark::State& state) {
    // Connections are accepted by the system but never answered.
    Engine::Testing::LoopbackListener listener = Engine::Testing::ListenOnLoopback();
    Engine::WebRequests pump;
    std::vector<std::shared_ptr<Engine::WebRequest>> requests;
    for (int i = 0; i < state.range(0); ++i) {
        requests.push_back(
            Engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(listener.port) + "/"));
        pump.Send(requests.back());
    }
    for (int frame = 0; frame < 100; ++frame) pump.Poll();  // connected and waiting
    for (auto _ : state) pump.Poll();
    for (auto& request : requests) request->Abort();
    pump.Poll();
    close(listener.fd);
}
BENCHMARK(PollWithWaitingRequests)->Arg(0)->Arg(1)->Arg(16);

}  // namespace
