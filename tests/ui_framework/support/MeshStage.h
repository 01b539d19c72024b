#pragma once
// A UI stage for the shaped images and screen masks: a full-surface picture below (what a miss
// hits), one panel placed by its centre with a centred pivot, and a sprite to give shapes.
#include "engine/render/HeadlessRenderer.h"
#include "engine/ui/Raycast.h"
#include "engine/ui/UiRenderer.h"
#include "tests/engine/ui/support/UiStage.h"

namespace UITest {

struct MeshStage : EngineTest::UiStage {
    Engine::HeadlessRenderer renderer;
    Engine::UiRenderer ui{renderer, nullptr};
    Engine::Node* canvas = RootCanvas("Canvas")->GetNode();
    Engine::Node* below = Picture(canvas, "Below", {0, 0, 540, 960})->GetNode();

    // A panel of `size` pixels whose centre (and pivot) is at `centre`.
    Engine::Node* Centred(const char* name, Engine::Point centre, Engine::Vector2 size) {
        Engine::Node* node = Panel(canvas, name, {0, 0, size.x, size.y});
        Engine::RectTransform* rect = node->GetRectTransform();
        rect->SetPivot({0.5f, 0.5f});
        rect->SetAnchoredPosition({centre.x, -centre.y});
        return node;
    }

    std::shared_ptr<const Engine::Sprite> Round() {
        return WholeSprite("round", renderer.CreateTexture(Engine::Image(64, 64)), {64, 64});
    }

    // One frame drawn, as the game draws before it takes input.
    const Engine::DrawList& Draw() { return ui.Build(world); }
    Engine::Node* HitAt(Engine::Point pixel) const { return Engine::RaycastNode(world, pixel); }
};

}  // namespace UITest
