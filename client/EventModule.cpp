#include "client/EventModule.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/Log.h"

namespace GameClient {

ListenerToken EventModule::Register(const ClientEvent& evt, EventListener listener) {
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

void EventModule::RemoveAll(const ClientEvent& evt) { evtMap.erase(evt.ID); }

void EventModule::RemoveAll() { evtMap.clear(); }

void EventModule::Trigger(const ClientEvent& evt, const EventArgs& args) {
    auto entry = evtMap.find(evt.ID);
    if (entry == evtMap.end() || entry->second.empty()) return;
    // A copy, so listeners may register and remove while the trigger runs.
    const std::vector<Registration> listeners = entry->second;
    for (const auto& [token, listener] : listeners) {
        try {
            listener(evt, args);
        } catch (const std::exception& failure) {
            Engine::Log::Error("[Event] listener of event " + std::to_string(evt.ID) + " failed: " + failure.what());
            return;
        } catch (...) {
            Engine::Log::Error("[Event] listener of event " + std::to_string(evt.ID) + " failed");
            return;
        }
    }
}

}  // namespace GameClient
