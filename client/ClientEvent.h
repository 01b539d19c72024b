#pragma once
// A handle to one game event. Screens register on a handle and modules trigger it when the player
// state they own changed; the handle forwards to the event module of the running client, so code
// can hold handles in statics and use them before the client exists (then nothing happens).
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

namespace GameClient {

class ClientEvent;

// What a trigger hands its listeners; most triggers pass none.
using EventArgs = std::vector<std::any>;
using EventListener = std::function<void(const ClientEvent&, const EventArgs&)>;

// Names one registration, so that registering the same listener twice and removing it once
// leaves one registration in place. 0 is never issued.
using ListenerToken = std::uint64_t;

class ClientEvent {
public:
    // Identities run 1, 2, 3 ... in creation order and are never shared within a run.
    ClientEvent() : ID(++EvtID) {}
    ClientEvent(const ClientEvent&) = delete;
    ClientEvent& operator=(const ClientEvent&) = delete;

    const int ID;

    // 0 when no client exists yet.
    ListenerToken Register(EventListener listener) const;
    void Remove(ListenerToken token) const;
    void RemoveAll() const;
    void Trigger(const EventArgs& args = {}) const;

private:
    // Zero before any dynamic initialisation, so handles made by static initialisers in any
    // order still count from 1.
    static inline int EvtID = 0;
};

}  // namespace GameClient
