/*
 * Keeps the listeners in a map from event ID to registrations, in the order they were added.
 * Register issues the tokens that Remove matches, and Trigger walks a copy of one event's list.
 */
#include "client/EventModule.h"

#include <string>

#include "engine/core/SafeCall.h"

namespace GameClient {

void EventModule::Init(const JsonLiteDB&, const JRef<JObject>&, std::function<void()> cb) { cb(); }

ListenerToken EventModule::Register(const ClientEvent& evt, EventListener listener) {
    // Incremented before use, so the first token is 1 and 0 stays free to mean no registration.
    // One counter serves all events.
    const ListenerToken token = ++lastToken;
    evtMap[evt.ID].emplace_back(token, std::move(listener));
    return token;
}

void EventModule::Remove(const ClientEvent& evt, ListenerToken token) {
    auto entry = evtMap.find(evt.ID);
    if (entry == evtMap.end()) return;
    auto& registrations = entry->second;
    std::erase_if(registrations, [token](const Registration& r) { return r.first == token; });
}

// May run inside a listener: Trigger no longer touches the map entry once it has made its copy.
void EventModule::RemoveAll(const ClientEvent& evt) { evtMap.erase(evt.ID); }

void EventModule::RemoveAll() { evtMap.clear(); }

void EventModule::Trigger(const ClientEvent& evt, const EventArgs& args) {
    auto entry = evtMap.find(evt.ID);
    if (entry == evtMap.end() || entry->second.empty()) return;
    // A copy, so listeners may register and remove while the trigger runs.
    const std::vector<Registration> listeners = entry->second;
    for (const auto& registration : listeners) {
        const bool ran =
            Engine::SafeCall([&] { registration.second(evt, args); },
                             [&] { return "[Event] listener of event " + std::to_string(evt.ID); });
        if (!ran) return;
    }
}

}  // namespace GameClient
