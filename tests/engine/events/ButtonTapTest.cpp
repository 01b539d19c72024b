// A button pressed the ways a player and a script press it: pointer events queued for the next
// frame, and a tap sent straight to its node.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/events/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::UiStage;

// The stage's members initialise from top to bottom and lean on the ones above: the picture needs
// the canvas, the button needs the picture's node and the token needs the button, so their order
// must hold. The listener captures this, so a stage has to stay where it was built; a copy would
// leave clicks counting in the first object.
struct ButtonStage : UiStage {
    EventSystem events;
    Node* canvas = RootCanvas("Canvas")->GetNode();
    // The rect is x, y, width and height, so the picture covers x 100 to 300 and y 100 to 180. The
    // point (200, 140) that the tests press is its centre.
    UiImage* picture = Picture(canvas, "Play", {100, 100, 200, 80});
    Button* button = picture->GetNode()->AddComponent<Button>();
    int clicks = 0;
    UiEvent<>::Token token = button->onClick.AddListener([this] { ++clicks; });

    // Feed queues the two events without acting on them, so the caller must step the world before
    // a click can be seen. Both carry pointer id 1, which makes them one press and release.
    void TapInNextFrame(Point at) {
        events.Feed(PointerEvent{PointerPhase::Down, 1, at, PointerSource::Touch});
        events.Feed(PointerEvent{PointerPhase::Up, 1, at, PointerSource::Touch});
    }
};

TEST(ButtonTap, QueuedPointerEventsClickAtTheStartOfTheNextFrame) {
    ButtonStage s;
    s.TapInNextFrame({200, 140});
    EXPECT_EQ(s.clicks, 0);
    s.world.Step(0.016f);
    EXPECT_EQ(s.clicks, 1);
    // A second step with nothing fed shows that the queue was emptied: the same tap must not click
    // again.
    s.world.Step(0.016f);
    EXPECT_EQ(s.clicks, 1);
}

TEST(ButtonTap, NoClickWhenTheButtonCannotBeUsed) {
    // Each case pairs a trace name with a change to the stage. The lambdas capture nothing, which
    // is what lets them convert to plain function pointers, so all they need has to come in
    // through the stage.
    struct Blocker {
        const char* name;
        void (*apply)(ButtonStage&);
    };
    const Blocker blockers[] = {
        {"not interactable", [](ButtonStage& s) { s.button->SetInteractable(false); }},
        {"a group above is not interactable",
         [](ButtonStage& s) { s.canvas->AddComponent<CanvasGroup>()->SetInteractable(false); }},
        {"the button is disabled", [](ButtonStage& s) { s.button->SetEnabled(false); }},
        {"the listener was removed",
         [](ButtonStage& s) { s.button->onClick.RemoveListener(s.token); }},
        {"a backdrop covers it",
         [](ButtonStage& s) {
             // The backdrop fills (0, 0) to (540, 960) and so contains the tapped point (200,
             // 140). It sits on a second canvas, and the raycast finds it in place of the button.
             UiStage::Picture(s.RootCanvas("Modal", 5)->GetNode(), "Backdrop", {0, 0, 540, 960});
         }},
    };
    for (const Blocker& blocker : blockers) {
        SCOPED_TRACE(blocker.name);
        // A new stage for each case keeps one blocker from hiding the effect of the next. The
        // trace above names the case when an expectation fails.
        ButtonStage s;
        blocker.apply(s);
        s.TapInNextFrame({200, 140});
        s.world.Step(0.016f);
        EXPECT_EQ(s.clicks, 0);
    }
}

TEST(ButtonTap, ATapSentToTheNodeClicksEvenUnderABackdrop) {
    ButtonStage s;
    Node* backdrop =
        UiStage::Picture(s.RootCanvas("Modal", 5)->GetNode(), "Backdrop", {0, 0, 540, 960})
            ->GetNode();
    // Tap names its target node, so the backdrop that stops a queued pointer event makes no
    // difference here. It acts at once, without a step, and returns whether a handler took the
    // click.
    EXPECT_TRUE(s.events.Tap(*s.picture->GetNode()));
    EXPECT_EQ(s.clicks, 1);
    // Nothing handles a click on the backdrop or above it.
    EXPECT_FALSE(s.events.Tap(*backdrop));
    EXPECT_EQ(s.clicks, 1);
}

TEST(ButtonTap, AFailingListenerIsLoggedAndTheOthersStillRun) {
    ButtonStage s;
    LogRecorder log;
    // The stage's own listener was added first, so the throwing one sits between two that count.
    // Both counts reaching 1 shows that the exception neither escapes Tap nor cuts the round
    // short.
    s.button->onClick.AddListener([] { throw std::runtime_error("no coins"); });
    int after = 0;
    s.button->onClick.AddListener([&] { ++after; });
    s.events.Tap(*s.picture->GetNode());
    EXPECT_EQ(s.clicks, 1);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "no coins"));
    // The log must also name the node, so that a reader can tell which button's listener failed.
    EXPECT_TRUE(log.Contains("Play"));
}

TEST(ButtonTap, AListenerMayRemoveAnotherWhileTheClickRuns) {
    ButtonStage s;
    int second = 0;
    // The token is declared ahead of the remover because that lambda captures it by reference. It
    // gets its real value from the next AddListener, well before the tap reads it.
    UiEvent<>::Token later = 0;
    s.button->onClick.AddListener([&] { s.button->onClick.RemoveListener(later); });
    later = s.button->onClick.AddListener([&] { ++second; });
    s.events.Tap(*s.picture->GetNode());
    // Listeners run in the order they were added, so the remover runs before the second listener's
    // turn. A count of 0 shows that removal takes effect within the running click, not just from
    // the next one.
    EXPECT_EQ(second, 0);
    EXPECT_EQ(s.clicks, 1);
}

TEST(ButtonLook, TheTargetGraphicShowsTheState) {
    ButtonStage s;
    const ColorBlock colors = s.button->Colors();
    s.world.Step(0.016f);
    EXPECT_EQ(s.picture->TransitionTint(), colors.normal);
    // Dispatch handles the event at once, unlike Feed, so the tint can be checked after each call
    // without a step. After the release the mouse is still over the button, hence highlighted and
    // not normal.
    s.events.Dispatch(PointerEvent{PointerPhase::Move, 0, {200, 140}, PointerSource::Mouse});
    EXPECT_EQ(s.picture->TransitionTint(), colors.highlighted);
    s.events.Dispatch(PointerEvent{PointerPhase::Down, 0, {200, 140}, PointerSource::Mouse});
    EXPECT_EQ(s.picture->TransitionTint(), colors.pressed);
    s.events.Dispatch(PointerEvent{PointerPhase::Up, 0, {200, 140}, PointerSource::Mouse});
    EXPECT_EQ(s.picture->TransitionTint(), colors.highlighted);
    // A group above turning it off shows within the frame, without any pointer event.
    s.canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    s.world.Step(0.016f);
    EXPECT_EQ(s.picture->TransitionTint(), colors.disabled);
    // The colour the layout gave is left alone.
    EXPECT_EQ(s.picture->GetColor(), Color::White());
}

TEST(ButtonLook, SpriteSwapShowsTheStateSpriteOverTheImagesOwn) {
    ButtonStage s;
    auto normal = UiStage::WholeSprite("btn", TextureId{1}, {10, 10});
    auto pressed = UiStage::WholeSprite("btn_down", TextureId{2}, {10, 10});
    s.picture->SetSprite(normal);
    s.button->SetTransition(Transition::SpriteSwap);
    // No sprite is set for the other states, so they fall back to the image's own. The press
    // changes what ActiveSprite returns while GetSprite keeps the assigned one, and the release
    // brings the two together again.
    s.button->SetStateSprite(SelectionState::Pressed, pressed);
    s.events.Dispatch(PointerEvent{PointerPhase::Down, 1, {200, 140}, PointerSource::Touch});
    EXPECT_EQ(s.picture->ActiveSprite(), pressed.get());
    EXPECT_EQ(s.picture->GetSprite(), normal);
    s.events.Dispatch(PointerEvent{PointerPhase::Up, 1, {200, 140}, PointerSource::Touch});
    EXPECT_EQ(s.picture->ActiveSprite(), normal.get());
}

}  // namespace
