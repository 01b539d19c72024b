// The press and hover effects of buttons, played to their end on real nodes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "ui_framework/effects/ButtonEffects.h"

namespace {

using Engine::Vector3;

// The rest values are neither zero nor one, so a result shows whether an effect adds to the rest
// value or replaces it.
constexpr Vector3 REST_POSITION{10, 20, 0};
constexpr Vector3 REST_ANGLES{0, 0, 30};
constexpr Vector3 REST_SCALE{2, 2, 2};

enum class Pointer { Enter, Down, Up, Exit };

// The world is declared before the button because members are built in that order, and so it
// exists when the node is created.
struct ButtonFixture {
    Engine::World world;
    Engine::Node* button = Engine::Node::Create("Btn");

    ButtonFixture() {
        button->SetLocalPosition(REST_POSITION);
        button->SetLocalEulerAngles(REST_ANGLES);
        button->SetLocalScale(REST_SCALE);
    }

    // Calls the handler directly, with default event data. The cast is to a reference, so an
    // effect that lacks the interface throws std::bad_cast instead of skipping the event
    // unnoticed.
    void Send(Engine::Behaviour& effect, Pointer pointer) {
        const Engine::PointerEventData data{};
        switch (pointer) {
            case Pointer::Enter:
                dynamic_cast<Engine::IPointerEnterHandler&>(effect).OnPointerEnter(data);
                break;
            case Pointer::Down:
                dynamic_cast<Engine::IPointerDownHandler&>(effect).OnPointerDown(data);
                break;
            case Pointer::Up:
                dynamic_cast<Engine::IPointerUpHandler&>(effect).OnPointerUp(data);
                break;
            case Pointer::Exit:
                dynamic_cast<Engine::IPointerExitHandler&>(effect).OnPointerExit(data);
                break;
        }
    }
    // Steps a sixtieth of a second at a time, so 30 frames are half a second and 6 are a tenth.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 60);
    }
};

enum class Effect { Offset, Rotation, Scale };

// The pointer events are sent in list order, and expected is the value of the watched property
// after the last one has played out.
struct EffectCase {
    const char* name;
    Effect effect;
    std::vector<Pointer> pointers;
    Vector3 expected;
};

// Lets a failure show the case by name; the test library finds this overload by the type of its
// argument.
void PrintTo(const EffectCase& c, std::ostream* out) { *out << c.name; }

class ButtonEffects : public ::testing::TestWithParam<EffectCase> {};

// Defaults everywhere except the rotation, whose defaults do nothing.
Engine::Behaviour* AddEffect(Engine::Node* node, Effect effect) {
    switch (effect) {
        case Effect::Offset:
            return node->AddComponent<UI::UIButtonOffset>();
        case Effect::Scale:
            return node->AddComponent<UI::UIButtonScale>();
        case Effect::Rotation: {
            auto* rotation = node->AddComponent<UI::UIButtonRotation>();
            // Added to the rest angle of 30, these give 35 on hover and 20 when pressed.
            rotation->hover = {0, 0, 5};
            rotation->pressed = {0, 0, -10};
            return rotation;
        }
    }
    // Reached just by a value outside the enumerators; each named effect returns from the switch.
    return nullptr;
}

// Reads the one transform property that the effect drives, so a single test body serves the three
// kinds of effect.
Vector3 Watched(Engine::Node* node, Effect effect) {
    switch (effect) {
        case Effect::Offset:
            return node->LocalPosition();
        case Effect::Rotation:
            return node->LocalEulerAngles();
        case Effect::Scale:
            return node->LocalScale();
    }
    return {};
}

TEST_P(ButtonEffects, PointerTakesTheTargetThereAndBack) {
    const EffectCase& c = GetParam();
    ButtonFixture f;
    Engine::Behaviour* effect = AddEffect(f.button, c.effect);
    // A frame passes before the first event, so the effect has been through a step when the
    // pointer arrives.
    f.Frames(1);
    for (Pointer pointer : c.pointers) {
        f.Send(*effect, pointer);
        f.Frames(30);  // longer than any effect's half a second or less
    }
    const Vector3 value = Watched(f.button, c.effect);
    EXPECT_NEAR(value.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(value.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(value.z, c.expected.z, 1e-4f);
}

using P = Pointer;
// Offset and rotation count from rest, not from where the last event left the target. A press
// after a hover ends at 30 - 10 = 20 degrees, not 35 - 10 = 25, and a second press ends at {12,
// 18, 0} again instead of {14, 16, 0}. Scale is absolute: hover gives 1 although the rest scale is
// 2, yet release and exit still go back to 2.
INSTANTIATE_TEST_SUITE_P(
    UIButton, ButtonEffects,
    ::testing::Values(
        EffectCase{"OffsetEnterKeepsDefaultHover", Effect::Offset, {P::Enter}, REST_POSITION},
        EffectCase{"OffsetDownMovesByPressed", Effect::Offset, {P::Enter, P::Down}, {12, 18, 0}},
        EffectCase{"OffsetUpReturnsToRest", Effect::Offset, {P::Down, P::Up}, REST_POSITION},
        EffectCase{"OffsetExitReturnsToRest", Effect::Offset, {P::Down, P::Exit}, REST_POSITION},
        EffectCase{"OffsetSecondPressStartsFromRest",
                   Effect::Offset,
                   {P::Down, P::Up, P::Down},
                   {12, 18, 0}},
        EffectCase{"RotationEnterAddsHover", Effect::Rotation, {P::Enter}, {0, 0, 35}},
        EffectCase{"RotationDownAddsPressed", Effect::Rotation, {P::Enter, P::Down}, {0, 0, 20}},
        EffectCase{"RotationUpReturnsToRest", Effect::Rotation, {P::Down, P::Up}, REST_ANGLES},
        EffectCase{"RotationExitReturnsToRest", Effect::Rotation, {P::Enter, P::Exit}, REST_ANGLES},
        EffectCase{"ScaleEnterIsAbsoluteHover", Effect::Scale, {P::Enter}, {1, 1, 1}},
        EffectCase{"ScaleDownIsAbsolutePressed", Effect::Scale, {P::Down}, {0.95f, 0.95f, 0.95f}},
        EffectCase{"ScaleUpReturnsToRest", Effect::Scale, {P::Down, P::Up}, REST_SCALE},
        EffectCase{"ScaleExitReturnsToRest", Effect::Scale, {P::Enter, P::Exit}, REST_SCALE}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(UIButtonOffset, TweensLinearlyOverItsDuration) {
    ButtonFixture f;
    auto* offset = f.button->AddComponent<UI::UIButtonOffset>();
    f.Frames(1);
    f.Send(*offset, Pointer::Down);
    f.Frames(6);  // 0.1 s of 0.2 s
    // Half the time has passed, so half of the 2 units is covered: x is near 11. The tolerance is
    // wider than for a finished tween because the value depends on the summed frame times.
    EXPECT_NEAR(f.button->LocalPosition().x, 10 + 2 * 0.5f, 1e-3f);
}

// Disabling the effect must both put the target back and stop the tween that was moving it. The
// target is a child node here, so the effect and the tween it drives sit on different nodes.
TEST(UIButtonOffset, DisabledMidTweenLeavesTheTargetAtRest) {
    ButtonFixture f;
    Engine::Node* target = Engine::Node::Create("Icon", f.button);
    target->SetLocalPosition({5, 5, 0});
    auto* offset = f.button->AddComponent<UI::UIButtonOffset>();
    // Set before the first frame, so the effect never runs with another target.
    offset->tweenTarget = target;
    f.Frames(1);
    f.Send(*offset, Pointer::Down);
    // About 0.067 s of the 0.2 s tween, enough to have moved and too little to have arrived.
    f.Frames(4);
    ASSERT_NE(target->LocalPosition().x, 5.0f) << "the press should be under way";

    offset->SetEnabled(false);
    // Longer than the rest of the tween, so one that was still running would carry the target away
    // from rest and be caught.
    f.Frames(30);
    EXPECT_EQ(target->LocalPosition().x, 5.0f);
    EXPECT_EQ(target->LocalPosition().y, 5.0f);
    // The tween is a component on the target, and it must be off as well.
    EXPECT_FALSE(target->GetComponent<UI::TweenPosition>()->Enabled());
}

}  // namespace
