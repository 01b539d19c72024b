#pragma once
// A world with the engine's services hooked in, stepped as the game's loop would step it.
#include <chrono>
#include <functional>
#include <thread>

#include "engine/application/ServiceHooks.h"
#include "engine/core/World.h"

namespace NetTest {

struct FrameLoop {
    Engine::World world;
    Engine::ServiceHooks hooks{world};

    // Short frames until the condition holds; false after ten seconds of wall time.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            world.Step(0.01f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

}  // namespace NetTest
