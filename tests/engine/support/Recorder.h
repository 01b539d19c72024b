#pragma once
// A behaviour that writes "<name>.<callback>" into a journal for every callback it receives,
// and can run a test's action inside any of them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"

namespace EngineTest {

struct Journal {
    std::vector<std::string> lines;

    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class Recorder : public Engine::Behaviour {
public:
    Recorder(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    // Runs after the callback is written down; receives the callback's name.
    std::function<void(const std::string&)> inside;

protected:
    void OnCreated() override { Note("OnCreated"); }
    void OnEnabled() override { Note("OnEnabled"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnEndOfFrame() override { Note("OnEndOfFrame"); }
    void OnDisabled() override { Note("OnDisabled"); }
    void OnDestroyed() override { Note("OnDestroyed"); }
    void OnApplicationPause() override { Note("OnApplicationPause"); }
    void OnApplicationResume() override { Note("OnApplicationResume"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }

private:
    void Note(const std::string& callback) {
        journal_.lines.push_back(name_ + "." + callback);
        if (inside) inside(callback);
    }

    Journal& journal_;
    std::string name_;
};

}  // namespace EngineTest
