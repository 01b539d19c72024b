#pragma once
// Registers the client's scene behaviours with the engine's type registry, so screen templates
// can name them; the application calls it once at start-up (a second call does nothing).

namespace GameClient {

void RegisterClientTypes();

}  // namespace GameClient
