/*
 * Overlays the dialog through the stack test found in the scene, then logs what the stack reports
 * to the shown instance. Show passes the values on and keeps none; OnUIShow reads the score back
 * as the first untyped argument.
 */
#include "debug/testing/ActivePanelDialog.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "ui_framework/testbeds/MsgTest.h"
#include "ui_framework/testbeds/UIStackTest.h"

namespace Debug {
namespace {

// Scene roots are searched before persistent ones and the first match wins, so a test in the scene
// hides a persistent one.
KUI::UIStackTest* SceneStackTest() {
    const Engine::World& world = Engine::World::Current();
    for (const auto* roots : {&world.Roots(), &world.PersistentRoots()}) {
        for (const Engine::Node* root : *roots) {
            if (auto* test = root->GetComponentInChildren<KUI::UIStackTest>(true)) return test;
        }
    }
    return nullptr;
}

}  // namespace

bool ActivePanelDialog::Show(int score, const std::string& playerName, Engine::Node* go) {
    KUI::UIStackTest* test = SceneStackTest();
    if (test == nullptr) return false;
    test->OverlayDialog(score, playerName, go);
    return true;
}

void ActivePanelDialog::OnCreated() {
    if (auto* id = GetNode()->GetComponentInChildren<Engine::Text>(true))
        id->SetText("id:" + std::to_string(Engine::Random::Range(0, 100)));
}

void ActivePanelDialog::OnUIShow(const KUI::UIArgs& args) {
    UIBehaviour::OnUIShow(args);
    // Shown without arguments there is no score to log, and front() on an empty list would be
    // undefined.
    if (args.empty()) return;
    Engine::Log::Info("对话款出现了,得分是" + KUI::MsgTest::ArgText(args.front()));
}

void ActivePanelDialog::OnUIShowArgs(int score, const std::string& playerName, Engine::Node* go) {
    // Score and name are joined without a separator: 5 and "Bob" read as "5Bob".
    Engine::Log::Warning(" 活动对话框显示了 参数是 " + std::to_string(score) + playerName +
                         (go != nullptr ? go->Describe() : "null"));
}

void ActivePanelDialog::OnUIPause(bool cover) {
    UIBehaviour::OnUIPause(cover);
    Engine::Log::Warning(cover ? "活动界面被覆盖了" : "活动界面被叠加了");
}

}  // namespace Debug
