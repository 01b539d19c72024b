#pragma once
// A world with an event system and the navigation types, where screens are plain nodes: a root
// with a FocusRoot and buttons placed by their centre. Frames are 1/60 s of a stepped clock;
// keys go in through the event system as the keyboard's would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/events/EventSystem.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTypes.h"
#include "ui_framework/focus/FocusManager.h"
#include "ui_framework/focus/FocusTypes.h"

namespace FocusTest {

using KPlugin::Focus::FocusItem;
using KPlugin::Focus::FocusManager;
using KPlugin::Focus::FocusRoot;

constexpr float FRAME = 1.0f / 60;

class FocusFixture : public ::testing::Test {
protected:
    FocusFixture() {
        static const bool registered = [] {
            Engine::RegisterEngineTypes();
            Engine::RegisterUiTypes();
            KPlugin::Focus::RegisterFocusTypes();
            return true;
        }();
        (void)registered;
    }

    FocusManager& Manager() { return FocusManager::Ins(); }
    void SwitchOn() { Manager().SetEnable(true); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) world->Step(FRAME);
    }
    // Long enough for items enabled now to register and the first-focus pass after them.
    void Settle() { Frames(5); }

    void Press(Engine::Key key) { events->Feed(Engine::KeyEvent{key, true}); }
    void Release(Engine::Key key) { events->Feed(Engine::KeyEvent{key, false}); }
    // Confirm a moment after the last one, so the listener's debounce lets it through.
    void Confirm() {
        Frames(20);
        Click(Engine::Key::Confirm);
    }
    // Down, a frame, up, a frame.
    void Click(Engine::Key key) {
        Press(key);
        Frames();
        Release(key);
        Frames();
    }

    static Engine::Node* Screen(const std::string& name, int priority = 0, int layer = 0) {
        Engine::Node* node = Engine::Node::Create(name);
        node->AddComponent<Engine::RectTransform>()->SetSizeDelta({0, 0});
        auto* root = node->AddComponent<FocusRoot>();
        root->PriorityLevel = priority;
        root->RootLayer = layer;
        return node;
    }

    // A 40 x 40 control centred at (x, y) of its parent, with an image and a tap handler.
    template <typename Item = FocusItem>
    Item* Control(Engine::Node* parent, const std::string& name, float x, float y) {
        Engine::Node* node = Engine::Node::Create(name, parent);
        auto* rect = node->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta({40, 40});
        rect->SetAnchoredPosition({x, y});
        node->AddComponent<Engine::UiImage>();
        auto* button = node->AddComponent<Engine::Button>();
        button->onClick.AddListener([this, node] { clicks.push_back(node->Name()); });
        return node->AddComponent<Item>();
    }

    std::string Focused() {
        FocusItem* item = Manager().CurrentFocusItem.Get();
        return item ? item->GetNode()->Name() : "none";
    }

    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    std::unique_ptr<Engine::EventSystem> events = std::make_unique<Engine::EventSystem>();
    std::vector<std::string> clicks;
    Engine::LogRecorder log;
};

}  // namespace FocusTest
