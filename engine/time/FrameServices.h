#pragma once
// Engine services that want a call once per frame, run before the behaviours' Start and Update.
// They run by phase, so what a frame sees does not hang on which service happened to be made
// first: the input events first (a tap is handled on the frame it arrives), then what reads that
// frame's keys before any behaviour does (remote-control navigation), then the web requests
// and resource loads (their callbacks may start tweens), then the tweens, then anything else.
// Within a phase, services run in the order they were added. Removed by the token the
// registration returned; adding or removing from inside a service call is safe (an added service
// first runs next frame, a removed one not at all).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

enum class ServicePhase { Input, KeyListeners, WebAndResources, Tweens, Other };

class FrameServices {
public:
    using Token = std::int64_t;

    // `name` appears in the error log when the service throws.
    Token Add(ServicePhase phase, std::string name, std::function<void()> service);
    void Remove(Token token);
    std::size_t Count() const;
    // The services' names in the order they run.
    std::vector<std::string> Names() const;

    void RunAll();

private:
    struct Entry {
        Token token;
        ServicePhase phase;
        std::string name;
        std::function<void()> service;
        bool removed = false;
    };

    void Insert(Entry entry);

    // In the order they run.
    std::vector<Entry> entries_;
    // Added while running; they join the entries when the walk ends.
    std::vector<Entry> added_;
    Token nextToken_ = 1;
    bool running_ = false;
};

}  // namespace Engine
