// Scroll views: dragging the content, keeping it inside the viewport, the normalised position,
// and gliding on after a flick.
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::UiStage;

// A vertical list: a viewport of 200 x 300 at (0, 0) holding content 900 tall, pinned at its top.
struct ListStage : UiStage {
    EventSystem events;
    Node* canvas = RootCanvas("Canvas")->GetNode();
    UiImage* view = Picture(canvas, "View", {0, 0, 200, 300});
    ScrollRect* scroll = view->GetNode()->AddComponent<ScrollRect>();
    RectTransform* content =
        Panel(view->GetNode(), "Content", {0, 0, 200, 900})->GetRectTransform();
    std::vector<Vector2> heard;

    // The default height leaves 900 - 300 = 600 pixels to scroll. A height below 300 leaves none.
    explicit ListStage(float height = 900) {
        content->SetSizeDelta({200, height});
        view->GetNode()->AddComponent<RectMask2D>();
        scroll->SetContent(content);
        scroll->SetHorizontal(false);
        scroll->onValueChanged.AddListener([this](Vector2 position) { heard.push_back(position); });
        scroll->SetEnabled(false);  // starts telling changes from the prepared state
        scroll->SetEnabled(true);
    }

    // How far the content has been moved up from its start, in canvas pixels.
    float Scrolled() const { return content->AnchoredPosition().y; }
    // Plays a whole touch from press to release. The moves are evenly spaced and the world steps
    // after each one, so the drag takes time and the content can pick up a velocity from it.
    void Drag(Point from, Point to, int steps = 4) {
        events.Dispatch(PointerEvent{PointerPhase::Down, 1, from, PointerSource::Touch});
        for (int i = 1; i <= steps; ++i) {
            // Runs up to exactly 1, so the last move lands on the end point whatever the number of
            // steps.
            const float t = static_cast<float>(i) / steps;
            events.Dispatch(
                PointerEvent{PointerPhase::Move, 1, from + (to - from) * t, PointerSource::Touch});
            world.Step(1.0f / 60);
        }
        events.Dispatch(PointerEvent{PointerPhase::Up, 1, to, PointerSource::Touch});
    }
};

TEST(ScrollRect, TheNormalisedPositionRunsFromTheBottomToTheTop) {
    ListStage s;
    // Content pinned at its top counts as 1, not 0.
    EXPECT_FLOAT_EQ(s.scroll->VerticalNormalizedPosition(), 1);
    s.scroll->SetVerticalNormalizedPosition(0);
    // Position 0 is the bottom, with the content moved up by the full 600.
    EXPECT_FLOAT_EQ(s.Scrolled(), 600);
    s.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(s.Scrolled(), 300);
    // Clamped: past the ends means the ends.
    s.scroll->SetVerticalNormalizedPosition(1.5f);
    EXPECT_FLOAT_EQ(s.Scrolled(), 0);
    // Listeners hear the position that was reached, so setting 1.5 is reported as 1.
    EXPECT_EQ(s.heard, (std::vector<Vector2>{{0, 0}, {0, 0.5f}, {0, 1}}));
}

TEST(ScrollRect, DraggingMovesTheContentWithTheFingerWithinItsEnds) {
    struct Case {
        const char* name;
        float dragUp;  // pixels the finger moves up
        float scrolled;
    };
    const Case cases[] = {
        {"a drag moves the content as far as the finger", 200, 200},
        {"dragging past the bottom stops at the bottom", 1000, 600},
        {"dragging down at the top does not move it", -150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListStage s;
        // Without inertia nothing moves after the release, so the distance dragged can be compared
        // directly.
        s.scroll->SetInertia(false);
        // Starts near the edge the finger moves away from, so that the press lands inside the
        // view. A long drag may leave the view and still counts.
        const Point from{100, c.dragUp > 0 ? 290.0f : 10.0f};
        // Canvas y grows downwards, so moving the finger up subtracts.
        s.Drag(from, {from.x, from.y - c.dragUp});
        EXPECT_NEAR(s.Scrolled(), c.scrolled, 1e-3);
        // One more step shows that the content rests where it was dropped.
        s.world.Step(1.0f / 60);
        EXPECT_NEAR(s.Scrolled(), c.scrolled, 1e-3);
    }
}

TEST(ScrollRect, AFlickGlidesOnSlowingDownAndStopsAtTheEnd) {
    ListStage s;
    // A quick drag of 100 pixels in four frames leaves most of the 600 free for the glide.
    s.Drag({100, 250}, {100, 150});
    const float released = s.Scrolled();
    EXPECT_GT(s.scroll->Velocity().y, 0);
    s.world.Step(1.0f / 60);
    const float glided = s.Scrolled() - released;
    EXPECT_GT(glided, 0);
    s.world.Step(1.0f / 60);
    // What is left after taking off the first frame's glide is the second frame's movement.
    EXPECT_LT(s.Scrolled() - released - glided, glided);  // slower each frame
    // Ten seconds of frames give the glide ample time to come to rest.
    for (int i = 0; i < 600; ++i) s.world.Step(1.0f / 60);
    EXPECT_LE(s.Scrolled(), 600);
    EXPECT_EQ(s.scroll->Velocity(), (Vector2{0, 0}));
}

TEST(ScrollRect, ItGlidesWhileTheGameIsPaused) {
    ListStage s;
    // Game time stands still here, so the glide has to run on unscaled time.
    s.world.Time().SetTimeScale(0);
    s.scroll->SetVelocity({0, 500});
    s.world.Step(1.0f / 60);
    EXPECT_GT(s.Scrolled(), 0);
}

TEST(ScrollRect, ContentShorterThanTheViewStaysPinned) {
    // Content of 100 in a view of 300 has no room to scroll, so the drag neither moves it nor
    // tells listeners anything.
    ListStage s(100);
    s.scroll->SetInertia(false);
    s.Drag({100, 200}, {100, 50});
    EXPECT_NEAR(s.Scrolled(), 0, 1e-3);
    EXPECT_TRUE(s.heard.empty());
}

}  // namespace
