/*
 * Sets up a fresh world with a TestMenu stack and lets tests check the exact order of screen
 * callbacks. The fixture writes small JSON templates whose ScreenProbe carries the screen's name
 * as its label, and each callback on a probe adds a line to the shared journal. Tests act on the
 * menu, then call Take to read and empty that journal, usually once beforehand to drop the set-up
 * lines. The journal and the type registrations live for the whole process, while the folders,
 * world and menu belong to one test.
 */
#pragma once
// A world with a scratch content folder of screen templates, and a probe behaviour that writes
// every screen callback it receives into one shared journal ("A show", "B pause cover", ...).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflection/EngineTypes.h"
#include "engine/reflection/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "tests/client/support/ScopedContentFolder.h"
#include "tests/foundation/engine/support/ScopedDataFolder.h"
#include "ui_framework/stack/UIMod.h"
#include "ui_framework/stack/UIShowArgs.h"

namespace TestSupport {

// A local static of an inline function is one object across all source files that include this
// header. It also outlives each test, so the fixture's constructor has to clear it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

class ScreenProbe : public KUI::UIBehaviour {
public:
    std::string label;
    // Not a registered field, so a template cannot fill it. A test sets it on a live instance to
    // act from inside the show callback.
    std::function<void(const KUI::UIArgs&)> onShow;

    void OnUISpawned() override { Journal().push_back(label + " spawned"); }
    void OnUIDespawn() override { Journal().push_back(label + " despawn"); }
    void OnUIShow(const KUI::UIArgs& args) override {
        // Written before the hook runs, so lines caused by the hook follow this screen's "show".
        Journal().push_back(label + " show");
        if (onShow) onShow(args);
    }
    void OnUIClose() override { Journal().push_back(label + " close"); }
    void OnUIPause(bool cover) override {
        Journal().push_back(label + (cover ? " pause cover" : " pause"));
    }
    void OnUIResume(bool fromCover) override {
        Journal().push_back(label + (fromCover ? " resume cover" : " resume"));
    }
};

// A screen with typed show arguments.
class LevelProbe : public KUI::SingleUiBehaviour<LevelProbe> {
public:
    int level = 0;
    std::string title;
    float speed = 0;

    static void Register() {
        // Ties the typed method to the show call. Register is a member, so it can name the private
        // OnUIShowArgs.
        Engine::TypeRegistry::Register<LevelProbe>("LevelProbe")
            .Extend(KUI::BindShowArgs(&LevelProbe::OnUIShowArgs));
    }

private:
    void OnUIShowArgs(int levelNumber, std::string text, float factor) {
        level = levelNumber;
        title = std::move(text);
        speed = factor;
        Journal().push_back("level args");
    }
};

class TestMenu : public KUI::UIModOf<TestMenu> {};

class StackFixture : public ::testing::Test {
protected:
    StackFixture() {
        // The initialiser of a local static runs once per process, so types are registered for the
        // first test only, however many fixtures are built.
        static const bool registered = [] {
            Engine::RegisterEngineTypes();
            Engine::RegisterUiTypes();
            Engine::TypeRegistry::Register<ScreenProbe>("ScreenProbe")
                .Field("label", &ScreenProbe::label);
            LevelProbe::Register();
            return true;
        }();
        (void)registered;
        Journal().clear();
        for (const char* name : {"A", "B", "C", "D", "Backdrop", "Dialog"}) WriteScreen(name);
        content.Write("UI/Level.json",
                      R"({"name": "Level", "components": [{"type": "LevelProbe"}]})");
        Engine::Node* root = Engine::Node::Create("ModMenu");
        // Order 0 is the base from which the stack numbers its screens.
        root->AddComponent<Engine::Canvas>()->SetSortingOrder(0);
        menu = root->AddComponent<TestMenu>();
    }

    void WriteScreen(const std::string& name) {
        // For "A" this writes UI/A.json with node name A and label A, so the template path, node
        // name and journal lines all agree.
        content.Write("UI/" + name + ".json",
                      R"({"name": ")" + name +
                          R"(", "components": [{"type": "ScreenProbe", "fields": {"label": ")" +
                          name + R"("}}]})");
    }

    // The journal since the last call.
    std::vector<std::string> Take() {
        std::vector<std::string> lines = std::move(Journal());
        // A moved-from vector has no guaranteed content, so it is emptied explicitly.
        Journal().clear();
        return lines;
    }

    // The root of a shown screen by its template name.
    Engine::Node* ScreenNode(const KUI::UIGroupRef& group, std::size_t index = 0) const {
        return group->Items().at(index).Instance.Get();
    }

    // Members are destroyed in reverse order, so the world and its nodes go while both folders
    // still exist.
    ScopedDataFolder data;
    ScopedContentFolder content;
    std::unique_ptr<Engine::World> world = std::make_unique<Engine::World>();
    Engine::LogRecorder log;
    // Not owned here: the component lives on a node of the world.
    TestMenu* menu = nullptr;
};

}  // namespace TestSupport
