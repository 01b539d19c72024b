/*
 * Turns a captured exception into text and logs it. The pointer must hold an exception, since it
 * is rethrown here to let the catch clauses sort it by type.
 */
#include "engine/core/SafeCall.h"

namespace Engine {

std::string ExceptionText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

void LogFailure(const std::string& what, const std::exception_ptr& failure) {
    Log::Error("[Engine] " + what + " failed: " + ExceptionText(failure));
}

}  // namespace Engine
