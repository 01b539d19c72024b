#pragma once
// What a pointer handler is told about the pointer: where it is in canvas pixels, where it went
// down, how far it moved since the last event, and which nodes the event system chose for it.
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"

namespace Engine {

struct PointerEventData {
    int pointerId = 0;
    PointerSource source = PointerSource::Mouse;
    Point position;       // canvas pixels
    Point pressPosition;  // where the pointer went down
    Point delta;          // since the pointer's previous event
    // The topmost raycast target under the pointer (none when nothing was hit or for a tap sent
    // to a node), and the node that took the press.
    Ref<Node> hit;
    Ref<Node> pressed;
    bool dragging = false;
};

}  // namespace Engine
