#pragma once
// The busy scene the engine benchmarks share: 20 screens of 100 nodes (a root, nine rows, ten
// cells in each row), each node with a behaviour that updates, and routines that wait on frames
// and seconds.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace EngineBench {

struct Spinner : Engine::Behaviour {
    float angle = 0;
    void Update() override { angle += 90.0f * Engine::Time().DeltaTime(); }
};

inline Engine::Routine Pulse(Engine::Node* node) {
    for (int frame = 0;; ++frame) {
        if (frame % 2 == 0)
            co_await Engine::NextFrame();
        else
            co_await Engine::WaitSeconds(0.05);
        node->SetLocalScale({1.0f + 0.01f * static_cast<float>(frame % 10), 1, 1});
    }
}

inline void BuildScene(std::vector<Spinner*>& spinners) {
    for (int screen = 0; screen < 20; ++screen) {
        Engine::Node* root = Engine::Node::Create("Screen" + std::to_string(screen));
        spinners.push_back(root->AddComponent<Spinner>());
        for (int row = 0; row < 9; ++row) {
            Engine::Node* line = Engine::Node::Create("Row" + std::to_string(row), root);
            spinners.push_back(line->AddComponent<Spinner>());
            for (int cell = 0; cell < 10; ++cell)
                spinners.push_back(Engine::Node::Create("Cell", line)->AddComponent<Spinner>());
        }
    }
}

// `count` routines spread over the scene.
inline void StartPulses(std::vector<Spinner*>& spinners, int count) {
    const int spacing = static_cast<int>(spinners.size()) / count;
    for (int i = 0; i < count; ++i)
        spinners[i * spacing]->StartRoutine(Pulse(spinners[i * spacing]->GetNode()));
}

}  // namespace EngineBench
