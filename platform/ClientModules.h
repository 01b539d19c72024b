#pragma once
// The game's fifteen modules, the composition every running client starts with: it sits above
// both the client and the platform modules, so neither of those needs the other's classes.
namespace GameClient {

class Client;

// Registers, in start order: the native bridge, the event bus, advertising, analytics, login,
// in-app purchases, then the nine game modules (Client::AddGameModules); and points the client's
// platform link at the advertising module and the bridge. Handed to Client::Init.
void AddClientModules(Client& client);

}  // namespace GameClient
