/*
 * Drains queued input once a frame and turns it into calls on the handler interfaces of nodes. The
 * constructor registers a frame service that runs RunFrame, which passes each kept event through
 * Dispatch to the pointer, key or text path. A pointer event is raycast once, packed into a
 * PointerEventData and run against that pointer's entry in pointers_, which carries targets, hover
 * chain and drag state from one event to the next. Key and text events go to the selected node,
 * which a press or SetSelected chooses. Receivers are found with FindHandlerNode and called
 * through SendTo.
 */
#include "engine/events/EventSystem.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/events/HandlerDelivery.h"
#include "engine/input/EventHandlers.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Raycast.h"

namespace Engine {
namespace {

// Set as the constructor's last step and cleared by the destructor, so it never points at a
// half-built event system.
EventSystem* current = nullptr;

bool IsMove(const InputEvent& event) {
    const auto* pointer = std::get_if<PointerEvent>(&event);
    return pointer && pointer->phase == PointerPhase::Move;
}

float Distance(Point a, Point b) {
    const Point d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y);
}

// Lists the node first and its root last; a null node gives an empty chain, which Hover reads as
// being over nothing.
std::vector<Ref<Node>> ChainFrom(Node* node) {
    std::vector<Ref<Node>> chain;
    for (Node* up = node; up; up = up->Parent()) chain.emplace_back(up);
    return chain;
}

bool Contains(const std::vector<Ref<Node>>& chain, const Ref<Node>& node) {
    return std::find(chain.begin(), chain.end(), node) != chain.end();
}

// Where a tap sent to a node lands: the middle of its rect, when it sits on a canvas.
Point CentreOf(const Node& node) {
    // A node without a rect or outside a canvas gives (0, 0), so a tap on it is still sent, just
    // without a meaningful position.
    const RectTransform* rect = node.GetRectTransform();
    const auto toPixels = LocalToPixels(node);
    if (!rect || !toPixels) return {};
    const Vector3 centre = toPixels->Apply(Vector3(rect->GetRect().Center()));
    return {centre.x, centre.y};
}

}  // namespace

// The check comes before the service is added: a refused second instance leaves neither a
// registration nor a changed `current` behind.
EventSystem::EventSystem() : world_(&World::Current()) {
    if (current) throw std::logic_error("an event system already exists");
    service_ = world_->Services().Add(ServicePhase::Input, "UI events", [this] { RunFrame(); });
    current = this;
}

EventSystem::~EventSystem() {
    current = nullptr;
    // The world may have gone first, or another may have taken its place; the token means
    // something only to the services that issued it.
    if (World::Exists() && &World::Current() == world_) world_->Services().Remove(service_);
}

EventSystem* EventSystem::Current() { return current; }

void EventSystem::Feed(const InputEvent& event) { queue_.push_back(event); }

void EventSystem::Feed(std::span<const InputEvent> events) {
    queue_.insert(queue_.end(), events.begin(), events.end());
}

void EventSystem::RunFrame() {
    // Must come before the events are applied, since the key states are kept per frame and
    // HandleKey fills in this frame's changes.
    keys_.BeginFrame();
    // Handlers may feed more input; that waits for the next frame.
    const std::vector<InputEvent> events = std::exchange(queue_, {});
    for (std::size_t i = 0; i < events.size(); ++i) {
        // A mouse sends many moves a frame; only where a pointer ends up before its next event
        // matters (drags follow positions, not steps), and each move costs a raycast.
        if (i + 1 < events.size() && IsMove(events[i]) && IsMove(events[i + 1]) &&
            std::get<PointerEvent>(events[i]).pointerId ==
                std::get<PointerEvent>(events[i + 1]).pointerId)
            continue;
        // A skipped move never updates lastPosition, so the delta of the one that is sent covers
        // the whole run: from x = 5, moves to 10, 14 and 20 arrive as one move with a delta of 15.
        // Moves are merged only when adjacent and of the same pointer, which keeps their order
        // relative to presses and keys.
        Dispatch(events[i]);
    }
}

void EventSystem::Dispatch(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) HandlePointer(*pointer);
    if (const auto* key = std::get_if<KeyEvent>(&event)) HandleKey(*key);
    if (const auto* text = std::get_if<TextInput>(&event)) SendText(text->utf8);
}

void EventSystem::HandleKey(const KeyEvent& key) {
    // Applied before any handler is called, so a handler that looks at Keys() sees this key's new
    // state. Releases change the state and send nothing.
    keys_.Apply(key);
    if (!key.down) return;
    if (key.key == Key::Confirm && !key.repeat)
        SendTo<ITextInputHandler>(selected_.Get(), "text submit",
                                  [](ITextInputHandler& h) { h.OnTextSubmit(); });
    // Held down, backspace goes on deleting.
    if (key.key == Key::Backspace) SendTextDelete();
}

Node* EventSystem::RaycastAt(Point pixel) const { return RaycastNode(*world_, pixel); }

void EventSystem::HandlePointer(const PointerEvent& pointer) {
    // The first event of a pointer creates its state here. Handlers may cause other pointers to be
    // added meanwhile, as references into a std::map survive insertions.
    PointerState& state = pointers_[pointer.pointerId];
    PointerEventData data;
    data.pointerId = pointer.pointerId;
    data.source = pointer.source;
    data.position = pointer.position;
    // A pointer's first event has no earlier position to compare with, so its delta is zero rather
    // than a jump from the origin.
    data.delta = state.seen ? pointer.position - state.lastPosition : Point{};
    data.pressPosition = state.pressPosition;
    data.hit = RaycastAt(pointer.position);
    // The press is reported as the node that took the down, or the click target when nothing
    // handles down.
    data.pressed = state.downTarget ? state.downTarget : state.clickTarget;
    data.dragging = state.dragging;
    state.lastPosition = pointer.position;
    state.seen = true;

    switch (pointer.phase) {
        case PointerPhase::Down:
            // A down without the up of the one before (a lost event): end the old press first.
            if (state.down) PointerUp(state, data, true);
            PointerDown(state, data);
            break;
        case PointerPhase::Move:
            PointerMove(state, data);
            break;
        case PointerPhase::Up:
            if (state.down) PointerUp(state, data, false);
            break;
    }
    if (!state.down && pointer.source == PointerSource::Touch) {
        // A finger that left the glass is over nothing.
        Hover(state, nullptr, data);
        // Erasing destroys what `state` refers to, so it has to stay the last step. The next touch
        // with this id starts afresh, while a mouse keeps its hover chain and last position
        // between presses.
        pointers_.erase(pointer.pointerId);
    }
}

void EventSystem::PointerDown(PointerState& state, PointerEventData& data) {
    Node* hit = data.hit.Get();
    // Set before Hover, which ignores a finger that is not down and would otherwise send no enter
    // events for this touch.
    state.down = true;
    Hover(state, hit, data);
    state.dragging = false;
    state.eligibleForClick = true;
    state.pressPosition = data.pressPosition = data.position;
    // Each kind of event finds its own target, so one press can involve several nodes: a button
    // may take the click while the list around it takes the drag.
    state.downTarget = FindHandlerNode<IPointerDownHandler>(hit);
    state.upTarget = FindHandlerNode<IPointerUpHandler>(hit);
    state.clickTarget = FindHandlerNode<IPointerClickHandler>(hit);
    state.dragTarget = FindHandlerNode<IDragHandler>(hit);
    // Selection changes before the down is sent, so a pointer down handler already sees the new
    // Selected(). A press on nothing selectable clears it.
    SelectFrom(hit);
    // HandlePointer filled this in from the state before the press, so it is worked out again from
    // the new targets.
    data.pressed = state.downTarget ? state.downTarget : state.clickTarget;
    SendTo<IPointerDownHandler>(state.downTarget.Get(), "pointer down",
                                [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
}

void EventSystem::PointerMove(PointerState& state, PointerEventData& data) {
    Hover(state, data.hit.Get(), data);
    if (!state.down || !state.dragTarget) return;
    // Measured from the press, not from the last move, so slow movement adds up. With a threshold
    // of 8, a press at (100, 100) is not yet a drag at (105, 105), about 7.1 away, but is at (106,
    // 106), about 8.5 away. Once begun, the drag goes on even if the pointer comes back.
    if (!state.dragging && Distance(data.position, state.pressPosition) >= dragThreshold_) {
        state.dragging = data.dragging = true;
        Node* dragNode = state.dragTarget.Get();
        // Dragging something else than what was pressed (a list under a button) takes the press
        // away from it: it hears the pointer go up and gets no click.
        const Ref<Node> pressed = state.downTarget ? state.downTarget : state.clickTarget;
        if (pressed && pressed != state.dragTarget) {
            SendTo<IPointerUpHandler>(state.upTarget.Get(), "pointer up",
                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            // Clearing upTarget keeps PointerUp from sending a second pointer up to the same node;
            // dragTarget stays, as the drag still needs it.
            state.downTarget = state.upTarget = state.clickTarget = nullptr;
            state.eligibleForClick = false;
            data.pressed = nullptr;
        }
        // The move that crosses the threshold sends begin drag and then, below, its first drag
        // with the same data.
        SendTo<IBeginDragHandler>(dragNode, "begin drag",
                                  [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    }
    if (state.dragging)
        SendTo<IDragHandler>(state.dragTarget.Get(), "drag",
                             [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::PointerUp(PointerState& state, PointerEventData& data, bool cancelled) {
    state.down = false;
    SendTo<IPointerUpHandler>(state.upTarget.Get(), "pointer up",
                              [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Compares handler nodes rather than the graphics hit: pressing a button's label and releasing
    // on its icon both lead up to the button, so it is a click. This is worked out after the
    // pointer up handlers have run, so a target they destroyed reads as empty and gets no click.
    const bool click =
        !cancelled && state.eligibleForClick && state.clickTarget &&
        FindHandlerNode<IPointerClickHandler>(data.hit.Get()) == state.clickTarget.Get();
    if (click) {
        lastClicked_ = state.clickTarget;
        SendTo<IPointerClickHandler>(state.clickTarget.Get(), "pointer click",
                                     [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    }
    if (state.dragging)
        SendTo<IEndDragHandler>(state.dragTarget.Get(), "end drag",
                                [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    state.dragging = false;
    // Cleared after end drag, which still needs dragTarget; the next press finds all four again.
    state.downTarget = state.upTarget = state.clickTarget = state.dragTarget = nullptr;
}

void EventSystem::Hover(PointerState& state, Node* hit, const PointerEventData& data) {
    // A finger only hovers while it is down.
    if (data.source == PointerSource::Touch && !state.down && hit) return;
    // Only the difference between the old and new chains is sent. Going from Label, Button, Panel
    // to Icon, Button, Panel sends an exit to Label and an enter to Icon; the shared ancestors
    // hear nothing. Exits come before enters, and within each the deepest node comes first.
    std::vector<Ref<Node>> chain = ChainFrom(hit);
    for (const Ref<Node>& left : state.hovered)
        if (!Contains(chain, left))
            SendTo<IPointerExitHandler>(left.Get(), "pointer exit",
                                        [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    for (const Ref<Node>& entered : chain)
        if (!Contains(state.hovered, entered))
            SendTo<IPointerEnterHandler>(entered.Get(), "pointer enter",
                                         [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
    state.hovered = std::move(chain);
}

bool EventSystem::Tap(Node& node) {
    PointerEventData data;
    // No entry in pointers_ is read or made, so a tap leaves the presses, drags and hovers of real
    // pointers as they are.
    data.pointerId = -1;
    data.source = PointerSource::Touch;
    data.position = data.pressPosition = CentreOf(node);
    data.hit = &node;
    Node* down = FindHandlerNode<IPointerDownHandler>(&node);
    Node* up = FindHandlerNode<IPointerUpHandler>(&node);
    Node* click = FindHandlerNode<IPointerClickHandler>(&node);
    data.pressed = down ? down : click;
    SelectFrom(&node);
    SendTo<IPointerDownHandler>(down, "pointer down",
                                [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    SendTo<IPointerUpHandler>(up, "pointer up", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    // Recorded before the click is sent, so the click handler can already read LastClicked().
    if (click) lastClicked_ = click;
    SendTo<IPointerClickHandler>(click, "pointer click",
                                 [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    return click != nullptr;
}

void EventSystem::SelectFrom(Node* hit) { SetSelected(FindHandlerNode<ISelectHandler>(hit)); }

void EventSystem::SetSelected(Node* node) {
    // Pressing the selected control again sends neither deselect nor select.
    if (selected_ == node) return;
    Node* previous = selected_.Get();
    // Stored before either handler runs, so both see the new selection, and the old node hears of
    // its loss before the new one is told.
    selected_ = node;
    SendTo<IDeselectHandler>(previous, "deselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    SendTo<ISelectHandler>(node, "select", [](ISelectHandler& h) { h.OnSelect(); });
}

void EventSystem::SendText(std::string_view utf8) {
    SendTo<ITextInputHandler>(selected_.Get(), "text input",
                              [&](ITextInputHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::SendTextDelete() {
    SendTo<ITextInputHandler>(selected_.Get(), "text delete",
                              [](ITextInputHandler& h) { h.OnTextDelete(); });
}

}  // namespace Engine
