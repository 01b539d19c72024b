#pragma once
// The interface members of the SUtility family: the two entrance animations every dialog plays on
// its panel, and whether a pointer position is over an interface element.
//
// The animations run on unscaled time, so a dialog opened while the game is paused (time scale 0)
// still comes in. They die with the panel; the callback then never runs.
#include <functional>

#include "engine/core/Node.h"
#include "engine/render/Geometry.h"

namespace SUtility {

// Drops the panel in from a screen height above: to 100 pixels below its place in 0.3 s, then
// back up to its place in 0.1 s, then the callback (when one is given).
void UI_DialogAnimation_1(Engine::Node& panel, std::function<void()> callback = {});

// Pops the panel in from nothing: scale 0 to 1.2 in 0.2 s, then to 1 in 0.1 s, then the callback.
void UI_DialogAnimation_Scale(Engine::Node& panel, std::function<void()> callback = {});

// True when the event system's raycast at this position (canvas pixels, as pointer events carry
// them) hits an interface element. Without an event system the interface takes no pointers, so
// nothing is over it.
bool UI_IsPointerOverUI(Engine::Point position);

}  // namespace SUtility
