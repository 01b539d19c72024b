#pragma once
// The bridge between the game and the application that hosts it (the phone's host application,
// or the desktop host on a computer). The game names each host service by a fixed number; the
// host turns the number into one of its method names and runs that method with plain values.
// Answers come back later through the listener the game hands over in "setCallback": by the
// one-shot callback number the call carried, or as a named event the host pushes.
//
// Both directions run on the engine's main thread: a host must call the listener from it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace GameClient {

class INativeListener {
public:
    virtual ~INativeListener() = default;
    // The answer to the call that carried callback number `id`; `content` is JSON text.
    virtual void onCallback(std::int32_t id, const std::string& content) = 0;
    // A notice the host pushes on its own ("Config.Update", "User.Logout", ...).
    virtual void onEvent(const std::string& name, const std::string& content) = 0;
};

// The analytics parameters of "reportEvent": text values stay text, numbers travel as doubles.
using NativeMapValue = std::variant<std::string, double>;
using NativeMap = std::vector<std::pair<std::string, NativeMapValue>>;

// One argument or result of a host call.
using NativeValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string,
                 std::vector<std::uint8_t>, NativeMap, std::shared_ptr<INativeListener>>;
using NativeArgs = std::vector<NativeValue>;

class INativeHost {
public:
    virtual ~INativeHost() = default;
    // The method name for a call number; empty when the host has none.
    virtual std::string GetFunc(std::int32_t number) = 0;
    // Runs one method; calls without a result give std::monostate.
    virtual NativeValue Call(const std::string& method, const NativeArgs& args) = 0;
};

}  // namespace GameClient
