/*
 * Forwards the calls made on an event handle to the event module, which Bus looks up afresh each
 * time, so a handle keeps no pointer to a client.
 */
#include "client/ClientEvent.h"

#include "client/Client.h"
#include "client/EventModule.h"

namespace GameClient {
namespace {

// Null covers both a missing client and an unset module.
EventModule* Bus() {
    Client* client = Client::Ins();
    return client ? client->Event : nullptr;
}

}  // namespace

ListenerToken ClientEvent::Register(EventListener listener) const {
    EventModule* bus = Bus();
    return bus ? bus->Register(*this, std::move(listener)) : 0;
}

void ClientEvent::Remove(ListenerToken token) const {
    if (EventModule* bus = Bus()) bus->Remove(*this, token);
}

void ClientEvent::RemoveAll() const {
    if (EventModule* bus = Bus()) bus->RemoveAll(*this);
}

void ClientEvent::Trigger(const EventArgs& args) const {
    if (EventModule* bus = Bus()) bus->Trigger(*this, args);
}

}  // namespace GameClient
