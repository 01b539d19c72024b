#pragma once
// The game's end of the host bridge: one-shot answer handlers by callback number, and handlers of
// the events the host pushes, by name. Answers are handed on one frame after they arrive (through
// `nextFrame`); events at once, inside the host's call.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "client/PlatformLink.h"
#include "foundation/json/JObject.h"

namespace GameClient {

// Answer and event handlers are NativeHandler (client/PlatformLink.h).
using NativeEventToken = std::uint64_t;

class NativeDelegate {
public:
    using Defer = std::function<void(std::function<void()>)>;

    explicit NativeDelegate(Defer nextFrame) : nextFrame_(std::move(nextFrame)) {}

    // The number the host answers under: -1 for no handler (nothing is kept), else 1, 2, 3 ...,
    // never reused within a run. The numbers run on across bridges, so an answer the host still
    // owed a restarted client's bridge cannot reach a handler of the new one.
    std::int32_t WrapCallback(NativeHandler handler);
    // A new host owes nothing yet: numbers start again at 1.
    static void RestartNumbering();
    // Hands the answer to its handler one frame later; the number is used up. Unknown or used
    // numbers are dropped.
    void OnCallback(std::int32_t id, const std::string& content);

    // Handlers of one name run in registration order; each registration is removed by its token.
    NativeEventToken RegisterEvent(const std::string& name, NativeHandler handler);
    void RemoveEvent(const std::string& name, NativeEventToken token);
    // Runs the name's handlers at once; a failing handler is logged and the others still run.
    void OnEvent(const std::string& name, const std::string& content);

    // Answers still awaited, for the host that never answers.
    std::size_t PendingCallbacks() const { return cbList.size(); }

private:
    Defer nextFrame_;
    std::map<std::int32_t, NativeHandler> cbList;
    std::map<std::string, std::vector<std::pair<NativeEventToken, NativeHandler>>> evtList;
    NativeEventToken lastEventToken = 0;
};

}  // namespace GameClient
