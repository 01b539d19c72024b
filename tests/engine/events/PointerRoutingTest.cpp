// Pointer events from a raycast to the nearest handler: presses, clicks, hovering and drags.
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/EventSystem.h"
#include "tests/engine/events/PointerLog.h"
#include "tests/engine/support/CaseNames.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::ClickLog;
using EngineTest::DragLog;
using EngineTest::Journal;
using EngineTest::PressLog;
using EngineTest::UiStage;
using Lines = std::vector<std::string>;

// The stage supplies the world and the canvas helpers. The journal is shared by all the logs a
// test adds, so one Take returns the whole sequence across nodes.
struct Routing : UiStage {
    EventSystem events;
    Journal journal;
    Node* canvas = RootCanvas("Canvas")->GetNode();

    void Send(PointerPhase phase, Point at, PointerSource source = PointerSource::Touch) {
        // The mouse goes out as pointer 0 and a touch as pointer 1, the same id for each step of a
        // gesture, so that a down, its moves and its up belong together. Dispatch routes the event
        // before returning, so no world step is needed.
        events.Dispatch(PointerEvent{phase, source == PointerSource::Mouse ? 0 : 1, at, source});
    }
    void Tap(Point at) {
        Send(PointerPhase::Down, at);
        Send(PointerPhase::Up, at);
    }
};

TEST(PointerRouting, AClickGoesToTheNearestClickHandlerAboveTheHit) {
    Routing r;
    // The canvas listens too, so the test would catch a click that went on past the card. The hit
    // is the icon; neither it nor the row above has a handler, and the card is the first ancestor
    // that does.
    r.canvas->AddComponent<ClickLog>(r.journal, "Canvas");
    Node* card = UiStage::Panel(r.canvas, "Card", {0, 0, 300, 300});
    card->AddComponent<ClickLog>(r.journal, "Card");
    UiStage::Picture(UiStage::Panel(card, "Row", {0, 0, 300, 100}), "Icon", {10, 10, 50, 50});

    r.Tap({30, 30});
    EXPECT_EQ(r.journal.Take(), Lines{"Card.click"});
    // The card has no graphic of its own, so its empty area hits nothing at all.
    r.Tap({200, 200});
    EXPECT_EQ(r.journal.Take(), Lines{});
}

TEST(PointerRouting, EveryEnabledHandlerOnTheNodeHearsTheEvent) {
    Routing r;
    Node* button = UiStage::Picture(r.canvas, "Button", {0, 0, 100, 100})->GetNode();
    button->AddComponent<ClickLog>(r.journal, "First");
    // The disabled handler sits between two enabled ones, which shows that it is skipped without
    // ending the round.
    button->AddComponent<ClickLog>(r.journal, "Off")->SetEnabled(false);
    button->AddComponent<ClickLog>(r.journal, "Second");
    r.Tap({50, 50});
    EXPECT_EQ(r.journal.Take(), (Lines{"First.click", "Second.click"}));
}

// A pressable "Button" at (50, 50, 100, 100); a "List" at (0, 300, 540, 300) that drags, holding
// a pressable "Item" at (50, 50, 100, 100) of it.
struct Gesture {
    const char* name;
    std::vector<std::pair<PointerPhase, Point>> steps;
    Lines expected;
    // Defaults to touch, so a case names its source just when it uses the mouse.
    PointerSource source = PointerSource::Touch;
};

// A move of 5 units, from x 100 to 105, stays a tap, while one of 30, from y 400 to 430, starts a
// drag. That first long move yields both beginDrag and drag, and the next move to 440 yields the
// second drag. The item hears its up before the drag begins and gets no click at the end. A
// finger's exit comes last when it lifts over the node, because a touch stops hovering once it is
// up; the mouse gets its exit by moving away.
const Gesture GESTURES[] = {
    {"a tap presses, clicks, and the finger enters and leaves",
     {{PointerPhase::Down, {100, 100}}, {PointerPhase::Up, {100, 100}}},
     {"Button.enter", "Button.down", "Button.up", "Button.click", "Button.exit"}},
    {"a wobble under the drag threshold is still a tap",
     {{PointerPhase::Down, {100, 100}},
      {PointerPhase::Move, {105, 100}},
      {PointerPhase::Up, {105, 100}}},
     {"Button.enter", "Button.down", "Button.up", "Button.click", "Button.exit"}},
    {"releasing off the button is no click",
     {{PointerPhase::Down, {100, 100}},
      {PointerPhase::Move, {400, 100}},
      {PointerPhase::Up, {400, 100}}},
     {"Button.enter", "Button.down", "Button.exit", "Button.up"}},
    {"sliding back onto the button before releasing clicks",
     {{PointerPhase::Down, {100, 100}},
      {PointerPhase::Move, {400, 100}},
      {PointerPhase::Move, {120, 120}},
      {PointerPhase::Up, {120, 120}}},
     {"Button.enter", "Button.down", "Button.exit", "Button.enter", "Button.up", "Button.click",
      "Button.exit"}},
    {"dragging a list from an item takes the press from the item",
     {{PointerPhase::Down, {100, 400}},
      {PointerPhase::Move, {100, 430}},
      {PointerPhase::Move, {100, 440}},
      {PointerPhase::Up, {100, 440}}},
     {"Item.enter", "Item.down", "Item.up", "List.beginDrag", "List.drag", "List.drag",
      "List.endDrag", "Item.exit"}},
    {"a list dragged below the threshold lets the item click",
     {{PointerPhase::Down, {100, 400}},
      {PointerPhase::Move, {100, 404}},
      {PointerPhase::Up, {100, 404}}},
     {"Item.enter", "Item.down", "Item.up", "Item.click", "Item.exit"}},
    {"the mouse hovers without pressing",
     {{PointerPhase::Move, {100, 100}},
      {PointerPhase::Move, {110, 100}},
      {PointerPhase::Move, {400, 100}}},
     {"Button.enter", "Button.exit"},
     PointerSource::Mouse},
    {"a second down without an up ends the first press without a click",
     {{PointerPhase::Down, {100, 100}},
      {PointerPhase::Down, {100, 100}},
      {PointerPhase::Up, {100, 100}}},
     {"Button.enter", "Button.down", "Button.up", "Button.down", "Button.up", "Button.click",
      "Button.exit"}},
};

class PointerGestures : public ::testing::TestWithParam<Gesture> {};

// Builds the same layout for each gesture, so the cases differ in their steps alone. The item's
// rect is relative to the list: its top is at 300 + 50 = 350, so it covers (50, 350) to (150,
// 450), and a press at (100, 400) lands in its centre.
TEST_P(PointerGestures, ReachTheRightHandlersInOrder) {
    Routing r;
    UiStage::Picture(r.canvas, "Button", {50, 50, 100, 100})
        ->GetNode()
        ->AddComponent<PressLog>(r.journal, "Button");
    // The list has a picture of its own and is the item's parent. A drag that starts on the item
    // therefore finds its handler by climbing to the list, as the item handles no drags.
    Node* list = UiStage::Picture(r.canvas, "List", {0, 300, 540, 300})->GetNode();
    list->AddComponent<DragLog>(r.journal, "List");
    UiStage::Picture(list, "Item", {50, 50, 100, 100})
        ->GetNode()
        ->AddComponent<PressLog>(r.journal, "Item");

    for (const auto& [phase, at] : GetParam().steps) r.Send(phase, at, GetParam().source);
    // The whole sequence is compared, so an extra or misplaced event fails the case just as a
    // missing one does.
    EXPECT_EQ(r.journal.Take(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PointerGestures, ::testing::ValuesIn(GESTURES),
                         EngineTest::CaseName());

TEST(PointerRouting, AHandlerDestroyingItsNodeMidPressEndsQuietly) {
    Routing r;
    Node* button = UiStage::Picture(r.canvas, "Button", {50, 50, 100, 100})->GetNode();
    button->AddComponent<PressLog>(r.journal, "Button");
    r.Send(PointerPhase::Down, {100, 100});
    // Destroyed between down and up with no world step, so the release arrives while the event
    // system still has a press under way. Neither up, click nor exit may reach the destroyed node,
    // which is why the journal ends at down.
    Engine::Destroy(button);
    r.Send(PointerPhase::Up, {100, 100});
    EXPECT_EQ(r.journal.Take(), (Lines{"Button.enter", "Button.down"}));
}

}  // namespace
