#pragma once
// Turns input into UI events. Pointer events (mouse or touch, in canvas pixels) are routed by a
// raycast through the canvases: the topmost hit graphic's node, then the nearest handler at or
// above it for each kind of event. A pointer sends down, up and click (down and up on the same
// click handler with no drag between), enter and exit as it moves over nodes (a finger only while
// it is down), and begin drag, drag and end drag once it has moved past the drag threshold while
// pressed. Keys become pressed, held and released states per frame; typed text, backspace and
// confirm also go to the selected text field.
//
// One event system exists at a time, for the current world; it takes the input queued with Feed
// at the start of each frame, before any behaviour's Start or Update. Tap sends a tap straight to
// a node, for scripts, tests and remote-control presses.
#include <map>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyStates.h"
#include "engine/input/PointerEventData.h"
#include "engine/time/FrameServices.h"

namespace Engine {

class World;

class EventSystem {
public:
    // Needs a current world; a second event system while one exists is refused (std::logic_error).
    EventSystem();
    ~EventSystem();
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The event system, or null when there is none.
    static EventSystem* Current();

    // Queued for the start of the next frame, in order.
    void Feed(const InputEvent& event);
    void Feed(std::span<const InputEvent> events);
    // Handled at once.
    void Dispatch(const InputEvent& event);

    // Down, up and click to the nearest handlers at and above the node, as a finger landing on it
    // would send them, whatever covers it. True when a click handler received the click.
    bool Tap(Node& node);

    // The node of the topmost graphic hit at the canvas pixel, or null.
    Node* RaycastAt(Point pixel) const;

    const KeyStates& Keys() const { return keys_; }

    // The control a press last landed on (none after a press on nothing that can be selected).
    Node* Selected() const { return selected_.Get(); }
    void SetSelected(Node* node);
    // Typed text, backspace and confirm go to the selected control's text handler.
    void SendText(std::string_view utf8);
    void SendTextDelete();

    // The node the last click (a finger's or a tap's) went to; a toast keeps clear of it.
    Node* LastClicked() const { return lastClicked_.Get(); }

    // How far, in canvas pixels, a pressed pointer moves before it drags.
    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

private:
    struct PointerState {
        std::vector<Ref<Node>> hovered;  // the node under the pointer and its ancestors
        Ref<Node> downTarget, upTarget, clickTarget, dragTarget;
        Point pressPosition, lastPosition;
        bool seen = false;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
    };

    void RunFrame();
    void HandleKey(const KeyEvent& key);
    void HandlePointer(const PointerEvent& pointer);
    void PointerDown(PointerState& state, PointerEventData& data);
    void PointerMove(PointerState& state, PointerEventData& data);
    void PointerUp(PointerState& state, PointerEventData& data, bool cancelled);
    void Hover(PointerState& state, Node* hit, const PointerEventData& data);
    void SelectFrom(Node* hit);

    World* world_;
    FrameServices::Token service_;
    std::vector<InputEvent> queue_;
    KeyStates keys_;
    std::map<int, PointerState> pointers_;
    Ref<Node> selected_;
    Ref<Node> lastClicked_;
    float dragThreshold_ = 8;
};

}  // namespace Engine
