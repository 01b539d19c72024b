#pragma once
// Registers the puzzle core's behaviours with the engine's type registry, so the templates
// "Prefabs/Bottle", "Prefabs/Ball" and "Effect_GameWin" and the level scene can name them. The
// application calls it once at start-up; a second call does nothing.

namespace Game {

void RegisterGameTypes();

}  // namespace Game
