#pragma once
// A canvas at the reference resolution with a screen fit and its panels (game area, safe area
// inside it, four filler bars), on a world of its own; FitTo sets the screen and steps a frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/application/Screen.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "ui_framework/fit/ScreenFit.h"

namespace TestSupport {

class ScreenFitFixture : public ::testing::Test {
protected:
    ScreenFitFixture() {
        Engine::Node* root = Engine::Node::Create("Canvas");
        root->AddComponent<Engine::RectTransform>()->SetSizeDelta({1080, 1920});
        auto* scaler = root->AddComponent<Engine::CanvasScaler>();
        scaler->SetReferenceResolution({1080, 1920});
        fit = root->AddComponent<UI::ScreenFit>();
        fit->Canvas = scaler;
        fit->GameArea = Panel("GameArea", root);
        fit->SafeArea = Panel("SafeArea", fit->GameArea->GetNode());
        fit->LeftEdge = Panel("LeftEdge", root);
        fit->RightEdge = Panel("RightEdge", root);
        fit->TopEdge = Panel("TopEdge", root);
        fit->BottomEdge = Panel("BottomEdge", root);
    }
    ~ScreenFitFixture() override { Engine::Screen::Reset(); }

    static Engine::RectTransform* Panel(const char* name, Engine::Node* parent) {
        auto* rect = Engine::Node::Create(name, parent)->AddComponent<Engine::RectTransform>();
        rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        return rect;
    }

    void FitTo(int width, int height, Engine::SafeAreaInsets insets = {}) {
        Engine::Screen::SetSize(width, height);
        Engine::Screen::SetSafeAreaInsets(insets);
        world->Step(1.0f / 60);
    }

    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    Engine::LogRecorder log;
    UI::ScreenFit* fit = nullptr;
};

}  // namespace TestSupport
