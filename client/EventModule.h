#pragma once
// The in-process event bus: listeners per event, called in registration order by a trigger.
#include <map>
#include <utility>
#include <vector>

#include "client/BaseModule.h"
#include "client/ClientEvent.h"

namespace GameClient {

class EventModule final : public BaseModule {
public:
    // Completes at once; the bus keeps no saved state.
    void Init(const JsonLiteDB& db, const JRef<JObject>& json, std::function<void()> cb) override;

    // Each call adds one registration, even for a listener that is already there.
    ListenerToken Register(const ClientEvent& evt, EventListener listener);
    // Removes that one registration; the event keeps its (possibly empty) entry.
    void Remove(const ClientEvent& evt, ListenerToken token);
    void RemoveAll(const ClientEvent& evt);
    void RemoveAll();

    // Calls the listeners registered when the trigger starts; registrations and removals made by
    // a listener take effect from the next trigger. A listener that fails is logged and ends this
    // trigger: the listeners after it wait for the next one.
    void Trigger(const ClientEvent& evt, const EventArgs& args);

private:
    using Registration = std::pair<ListenerToken, EventListener>;

    std::map<int, std::vector<Registration>> evtMap;
    ListenerToken lastToken = 0;
};

}  // namespace GameClient
