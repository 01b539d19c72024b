/*
 * Turns pause, resume and quit notices into calls to the registered listeners. Two flags filter
 * the notices first: pause and resume must alternate, and quit is delivered once and silences
 * everything after it until ResetState. What passes goes to Dispatch, which calls Normal listeners
 * before Persist ones and keeps one listener's failure from reaching the others.
 */
#include "engine/application/ApplicationEvents.h"

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {

const char* ApplicationEventName(ApplicationEvent event) {
    switch (event) {
        case ApplicationEvent::Pause:
            return "pause";
        case ApplicationEvent::Resume:
            return "resume";
        case ApplicationEvent::Quit:
            return "quit";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

ApplicationEvents::Token ApplicationEvents::AddListener(Listener listener, Order order) {
    // Each token is taken from a counter that moves on, so a removed listener's token is not
    // handed to the next one.
    Token token = next_++;
    listeners_.emplace(token, Entry{std::move(listener), order});
    return token;
}

void ApplicationEvents::RemoveListener(Token token) { listeners_.erase(token); }

void ApplicationEvents::NotifyPause() {
    // A second pause in a row is dropped, so listeners hear one pause for each resume.
    if (quit_ || paused_) return;
    paused_ = true;
    Dispatch(ApplicationEvent::Pause);
}

void ApplicationEvents::NotifyResume() {
    // A resume with no pause before it is dropped, such as one arriving right after the start.
    if (quit_ || !paused_) return;
    paused_ = false;
    Dispatch(ApplicationEvent::Resume);
}

void ApplicationEvents::NotifyQuit() {
    if (quit_) return;
    // Set before dispatching, so a listener that itself calls NotifyQuit returns at the check
    // above instead of starting another round.
    quit_ = true;
    Dispatch(ApplicationEvent::Quit);
}

// Clears the flags only; registered listeners stay and will hear the next notices.
void ApplicationEvents::ResetState() {
    paused_ = false;
    quit_ = false;
}

void ApplicationEvents::Dispatch(ApplicationEvent event) {
    // Listeners may add or remove listeners: those added now hear the next event, those removed
    // by an earlier listener are not called any more.
    std::vector<Token> tokens;
    // Tokens are collected in two passes, one per order: with token 1 as Persist and token 2 as
    // Normal, 2 is called before 1. Collecting them first also keeps the loop below off the
    // container that listeners may change.
    tokens.reserve(listeners_.size());
    for (Order order : {Order::Normal, Order::Persist})
        for (const auto& [token, entry] : listeners_)
            if (entry.order == order) tokens.push_back(token);
    for (Token token : tokens) {
        // Looked up again for each call, because an earlier listener may have removed this one.
        auto found = listeners_.find(token);
        if (found == listeners_.end()) continue;
        Listener listener = found->second.listener;  // the listener may remove itself while running
        // Caught per listener, so the remaining ones still hear the event, which matters most for
        // quit as it is not repeated.
        try {
            listener(event);
        } catch (const std::exception& failure) {
            Log::Error(std::string("[Application] a listener failed on ") +
                       ApplicationEventName(event) + ": " + failure.what());
        } catch (...) {
            // Anything thrown that is not a std::exception has no message to log, so only the
            // event is named.
            Log::Error(std::string("[Application] a listener failed on ") +
                       ApplicationEventName(event));
        }
    }
}

ApplicationEvents& ApplicationEvents::Shared() {
    static ApplicationEvents events;
    return events;
}

}  // namespace Engine
