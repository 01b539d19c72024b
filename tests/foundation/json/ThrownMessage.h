#pragma once

#include <exception>
#include <string>

// The message of the exception of type E that action throws, or a note saying what happened
// instead, so that a table of cases can compare messages with EXPECT_EQ.
template <class E, class Action>
std::string ThrownMessage(Action&& action) {
    try {
        action();
    } catch (const E& failure) {
        return failure.what();
    } catch (...) {
        try {
            throw;
        } catch (const std::exception& other) {
            return std::string("(other exception: ") + other.what() + ")";
        }
    }
    return "(nothing thrown)";
}
