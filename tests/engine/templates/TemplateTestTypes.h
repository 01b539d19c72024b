#pragma once
// Component types that the template tests write documents for.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace EngineTest {

struct Label : Engine::Behaviour {
    std::string text;
    Engine::Color color;
};

// Notes what it could see of its references at the moment it was created.
struct Panel : Engine::Behaviour {
    int count = 0;
    float speed = 0;
    bool open = false;
    Engine::Vector2 size;
    Engine::Vector3 offset;
    int mode = 0;
    Engine::Ref<Engine::Node> anchor;
    Engine::Ref<Label> title;
    std::vector<Engine::Ref<Label>> labels;
    std::vector<float> weights;

    bool titleWiredWhenCreated = false;
    std::vector<std::string>* journal = nullptr;

    void OnCreated() override {
        titleWiredWhenCreated = static_cast<bool>(title);
        Note("created");
    }
    void OnEnabled() override { Note("enabled"); }

private:
    void Note(const char* what) {
        if (journal) journal->push_back(GetNode()->Name() + " " + what);
    }
};

struct NeedsArgument : Engine::Component {
    explicit NeedsArgument(int) {}
};

void RegisterTemplateTestTypes();

}  // namespace EngineTest
