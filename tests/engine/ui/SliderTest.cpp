// Sliders: the value kept within the range, the fill and handle that show it, and the pointer
// that sets it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/EventSystem.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTypes.h"
#include "tests/engine/ui/support/UiStage.h"

namespace {

using namespace Engine;
using EngineTest::UiStage;

// A horizontal slider at (100, 100, 200, 20) whose fill and handle move in a track of its size.
struct SliderStage : UiStage {
    EventSystem events;
    Node* canvas = RootCanvas("Canvas")->GetNode();
    UiImage* background = Picture(canvas, "Slider", {100, 100, 200, 20});
    Slider* slider = background->GetNode()->AddComponent<Slider>();
    Node* track = Panel(background->GetNode(), "Track", {0, 0, 200, 20});
    // The fill has no size of its own: its extent comes from the anchors that the slider sets.
    RectTransform* fill = Panel(track, "Fill", {0, 0, 0, 0})->GetRectTransform();
    RectTransform* handle = Picture(track, "Handle", {0, 0, 10, 20})->GetRectTransform();
    std::vector<float> heard;

    SliderStage() {
        slider->SetFillRect(fill);
        slider->SetHandleRect(handle);
        slider->onValueChanged.AddListener([this](float value) { heard.push_back(value); });
    }
};

TEST(Slider, TheValueStaysInTheRangeAndListenersHearRealChanges) {
    struct Case {
        float min, max;
        bool whole;
        float set;
        float expected;
    };
    // Values outside the range go to the nearer end, and whole numbers are rounded: 3.4 gives 3,
    // 3.6 gives 4.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f},   {0, 1, false, 1.5f, 1}, {0, 1, false, -3, 0},
        {0, 10, true, 3.4f, 3},        {0, 10, true, 3.6f, 4}, {5, 10, false, 0, 5},
        {0, 2000, true, 999.5f, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.set << " in " << c.min << ".." << c.max << (c.whole ? " whole" : ""));
        SliderStage s;
        // The maximum goes first. For the range 5 to 10, setting the minimum first would put it
        // above the starting maximum of 1.
        s.slider->SetMaxValue(c.max);
        s.slider->SetMinValue(c.min);
        s.slider->SetWholeNumbers(c.whole);
        // Read after the range is set, because that may already have moved the value. With 5 to 10
        // it stands at 5, so setting 0 ends at 5 again and nothing is heard.
        const float before = s.slider->Value();
        // Drops whatever was reported while the range was being set up.
        s.heard.clear();
        s.slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(s.slider->Value(), c.expected);
        s.slider->SetValue(c.set);  // the same again changes nothing
        EXPECT_EQ(s.heard,
                  c.expected == before ? std::vector<float>{} : std::vector<float>{c.expected});
    }
}

TEST(Slider, NarrowingTheRangeMovesTheValueAndSaysSo) {
    SliderStage s;
    s.slider->SetMaxValue(10);
    s.slider->SetValue(8);
    // The value of 8 no longer fits and is pulled down to 5, which listeners hear like any other
    // change.
    s.slider->SetMaxValue(5);
    EXPECT_FLOAT_EQ(s.slider->Value(), 5);
    EXPECT_EQ(s.heard, (std::vector<float>{8, 5}));
}

TEST(Slider, ATemplateMaySetTheValueBeforeTheRange) {
    RegisterUiTypes();
    SliderStage s;
    const TypeInfo* type = TypeRegistry::Find("Slider");
    // At this point the maximum is still 1. The slider has to remember the 700 it was given and
    // not just the clamped value, so that the wider range set next can bring it back.
    type->FindField("value")->set(*s.slider, 700.0f);
    type->FindField("maxValue")->set(*s.slider, 1000.0f);
    EXPECT_FLOAT_EQ(s.slider->Value(), 700);
}

TEST(Slider, TheFillAndTheHandleShowTheValue) {
    SliderStage s;
    s.slider->SetValue(0.25f);
    // The fill stretches from the start of the track to the value, and the handle sits at the
    // value.
    EXPECT_FLOAT_EQ(s.fill->AnchorMin().x, 0);
    EXPECT_FLOAT_EQ(s.fill->AnchorMax().x, 0.25f);
    EXPECT_FLOAT_EQ(s.handle->AnchorMin().x, 0.25f);
    s.slider->SetDirection(SliderDirection::RightToLeft);
    // From right to left the value is measured from the other end: 1 - 0.25 = 0.75, so the fill
    // covers 0.75 to 1 and the handle stands at 0.75.
    EXPECT_FLOAT_EQ(s.fill->AnchorMin().x, 0.75f);
    EXPECT_FLOAT_EQ(s.fill->AnchorMax().x, 1);
    EXPECT_FLOAT_EQ(s.handle->AnchorMax().x, 0.75f);

    // A filled image shows the value as its fill amount instead.
    auto* bar = s.fill->GetNode()->AddComponent<UiImage>();
    bar->SetType(ImageType::Filled);
    // Set after the image has become a filled one, so this update is shown through the fill
    // amount.
    s.slider->SetValue(0.6f);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.6f);
}

TEST(Slider, PressingAndDraggingAlongTheTrackSetTheValue) {
    SliderStage s;
    s.slider->SetMaxValue(100);
    s.slider->SetWholeNumbers(true);
    // The track starts at x 100 and is 200 wide, so 150 is a quarter of the way: 25 of 100.
    s.events.Dispatch(PointerEvent{PointerPhase::Down, 1, {150, 110}, PointerSource::Touch});
    EXPECT_FLOAT_EQ(s.slider->Value(), 25);
    // (250 - 100) / 200 = 0.75, which gives 75.
    s.events.Dispatch(PointerEvent{PointerPhase::Move, 1, {250, 110}, PointerSource::Touch});
    EXPECT_FLOAT_EQ(s.slider->Value(), 75);
    // Past the end the value stays at the maximum.
    s.events.Dispatch(PointerEvent{PointerPhase::Move, 1, {400, 300}, PointerSource::Touch});
    EXPECT_FLOAT_EQ(s.slider->Value(), 100);
    // Ends the drag, so that the next press with the same pointer starts afresh.
    s.events.Dispatch(PointerEvent{PointerPhase::Up, 1, {400, 300}, PointerSource::Touch});

    s.slider->SetInteractable(false);
    s.events.Dispatch(PointerEvent{PointerPhase::Down, 1, {150, 110}, PointerSource::Touch});
    // The press at 150 would have set 25, but a slider that cannot be used keeps its value.
    EXPECT_FLOAT_EQ(s.slider->Value(), 100);
}

}  // namespace
