#pragma once
// Engine services that want a call once per frame (web request polling, audio, tweens), run in
// the order they were added, before the behaviours' Start and Update. Removed by the token the
// registration returned; adding or removing from inside a service call is safe (an added service
// first runs next frame, a removed one not at all).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

class FrameServices {
public:
    using Token = std::int64_t;

    // `name` appears in the error log when the service throws.
    Token Add(std::string name, std::function<void()> service);
    void Remove(Token token);
    std::size_t Count() const;

    void RunAll();

private:
    struct Entry {
        Token token;
        std::string name;
        std::function<void()> service;
        bool removed = false;
    };

    std::vector<Entry> entries_;
    Token nextToken_ = 1;
    bool running_ = false;
};

}  // namespace Engine
