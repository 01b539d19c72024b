#pragma once
// Runs game code on the engine's behalf: whatever escapes it is logged with Log::Error and the
// caller carries on, as the frame loop must.
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Engine {

// The message of an exception, or a fixed text for one that is not a std::exception.
std::string ExceptionText(const std::exception_ptr& failure);

// Logs "[Engine] <what> failed: <message>"; `what` is only built when there is a failure.
void LogFailure(const std::string& what, const std::exception_ptr& failure);

// Returns false when `action` threw.
template <typename Action, typename Describe>
bool SafeCall(Action&& action, Describe&& describe) noexcept {
    try {
        std::forward<Action>(action)();
        return true;
    } catch (...) {
        try {
            LogFailure(describe(), std::current_exception());
        } catch (...) {
            // Logging itself failed (out of memory); there is nobody left to tell.
        }
        return false;
    }
}

}  // namespace Engine
