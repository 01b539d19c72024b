/*
 * Turns pointer callbacks into lines of text, so that a routing test can compare both which
 * handlers ran and in what order. The base class holds the name and the journal, and the derived
 * behaviours pass it a fixed word from each callback they implement. Components that share one
 * journal interleave their lines in call order. The handler interfaces a class inherits decide
 * which events can reach it, so a test picks the class by the events its node should take.
 */
#pragma once
// Behaviours that write "<name>.<event>" for the pointer events they hear, for routing tests:
// PressLog hears presses, clicks and hovering; DragLog hears drags only.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/EventHandlers.h"
#include "tests/engine/support/Recorder.h"

namespace EngineTest {

class EventLog : public Engine::Behaviour {
public:
    EventLog(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

protected:
    void Note(const char* event) { journal_.lines.push_back(name_ + "." + event); }

private:
    // Held by reference, so the journal must outlive the component.
    Journal& journal_;
    std::string name_;
};

class PressLog : public EventLog,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerExitHandler {
public:
    using EventLog::EventLog;
    void OnPointerDown(const Engine::PointerEventData&) override { Note("down"); }
    void OnPointerUp(const Engine::PointerEventData&) override { Note("up"); }
    void OnPointerClick(const Engine::PointerEventData&) override { Note("click"); }
    void OnPointerEnter(const Engine::PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const Engine::PointerEventData&) override { Note("exit"); }
};

// Hears clicks but not presses, so a test's journal stays free of down, up, enter and exit lines.
class ClickLog : public EventLog, public Engine::IPointerClickHandler {
public:
    using EventLog::EventLog;
    void OnPointerClick(const Engine::PointerEventData&) override { Note("click"); }
};

// Has no press or click interface, so a press inside a draggable node can still go to a child that
// has one.
class DragLog : public EventLog,
                public Engine::IBeginDragHandler,
                public Engine::IDragHandler,
                public Engine::IEndDragHandler {
public:
    using EventLog::EventLog;
    void OnBeginDrag(const Engine::PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(const Engine::PointerEventData&) override { Note("drag"); }
    void OnEndDrag(const Engine::PointerEventData&) override { Note("endDrag"); }
};

}  // namespace EngineTest
