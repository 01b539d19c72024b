#pragma once
// A world with one node to animate, a fadable component, and a journal that callbacks write to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/tween/AlphaTarget.h"
#include "engine/tween/Tweens.h"

namespace EngineTest {

// Stands in for an image or canvas group.
class FadableWidget : public Engine::Component, public Engine::AlphaTarget {
public:
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { alpha = value; }
    float alpha = 1;
};

class TweenTest : public testing::Test {
public:
    Engine::World world;
    Engine::Node* node = Engine::Node::Create("Ball");
    std::vector<std::string> journal;

    void Steps(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) world.Step(seconds);
    }
    float X() const { return node->LocalPosition().x; }
    // A linear move of the node's local x from its current value to `to`.
    Engine::Tween MoveX(float to, float duration = 1) {
        return Engine::Tweens::LocalMove(node, {to, 0, 0}, duration).SetEase(Engine::Ease::Linear);
    }
    Engine::TweenCallback Note(std::string line) {
        return [this, line] { journal.push_back(line); };
    }
    // Journals the tween's start, complete, pause and kill callbacks under `name`.
    template <typename Handle>
    Handle& Journaled(Handle& tween, const std::string& name) {
        return tween.OnStart(Note(name + ".start"))
            .OnComplete(Note(name + ".complete"))
            .OnPause(Note(name + ".pause"))
            .OnKill(Note(name + ".kill"));
    }
};

}  // namespace EngineTest
