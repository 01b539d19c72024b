// Key states as per-frame game code reads them.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/events/EventSystem.h"

namespace {

using namespace Engine;

struct Frame {
    bool pressed, held, released;
};

TEST(KeyStates, PressHoldAndReleaseLastOneFrameEach) {
    World world;
    EventSystem events;
    auto state = [&] {
        const KeyStates& keys = events.Keys();
        return Frame{keys.Pressed(Key::Back), keys.Held(Key::Back), keys.Released(Key::Back)};
    };
    auto step = [&](std::initializer_list<KeyEvent> input) {
        for (const KeyEvent& key : input) events.Feed(key);
        world.Step(0.016f);
        return state();
    };
    auto expect = [](Frame got, Frame want) {
        EXPECT_EQ(got.pressed, want.pressed);
        EXPECT_EQ(got.held, want.held);
        EXPECT_EQ(got.released, want.released);
    };

    expect(step({{Key::Back, true}}), {true, true, false});
    expect(step({{Key::Back, true, true}}), {false, true, false});  // the key repeats: no new press
    expect(step({}), {false, true, false});
    expect(step({{Key::Back, false}}), {false, false, true});
    expect(step({}), {false, false, false});
    // Down and up between two frames: both happened, and the key is no longer held.
    expect(step({{Key::Back, true}, {Key::Back, false}}), {true, false, true});
    // Other keys are their own.
    EXPECT_FALSE(events.Keys().Pressed(Key::Confirm));
}

TEST(EventSystemLife, OneAtATimeAndGoneWithItsOwner) {
    World world;
    {
        EventSystem events;
        EXPECT_EQ(EventSystem::Current(), &events);
        EXPECT_THROW(EventSystem second, std::logic_error);
    }
    EXPECT_EQ(EventSystem::Current(), nullptr);
    // Its frame hook left with it.
    world.Step(0.016f);
}

}  // namespace
