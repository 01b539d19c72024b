// Node trees dumped to JSON with their components' registered fields.
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/reflection/NodeDump.h"
#include "tests/engine/templates/TemplateTestTypes.h"

namespace {

using Engine::Node;

// Never registered, so the dump has a type name for it but no fields.
struct Unlisted : Engine::Component {};

TEST(NodeDump, ShowsStateTransformComponentsFieldsAndReferencesAsPaths) {
    // Field names and values in the dump come from the registry, so the types must be registered
    // before the tree is dumped.
    EngineTest::RegisterTemplateTestTypes();
    Engine::World world;
    Node* root = Node::Create("Root");
    root->SetLocalPosition({1, 2, 0});
    // The order in which components are added gives the indices in the paths below: the rect
    // transform is components.0, the panel 1 and the unlisted component 2.
    root->AddComponent<Engine::RectTransform>()->SetSizeDelta({30, 40});
    Node* title = Node::Create("Title", root);
    auto* label = title->AddComponent<EngineTest::Label>();
    label->text = "Hi";
    label->SetEnabled(false);
    Node* hidden = Node::Create("Hidden", title);
    hidden->SetActive(false);
    auto* panel = root->AddComponent<EngineTest::Panel>();
    // The panel refers to a node and to a component. The first is dumped as a node path from the
    // root, and the second adds the component's type name to that path.
    panel->anchor = hidden;
    panel->title = label;
    // The null entry must keep its place in the list, so labels.1 reads as null and is not
    // dropped.
    panel->labels = {label, nullptr};
    panel->weights = {0.5f};
    root->AddComponent<Unlisted>();

    const auto dump = Engine::DumpNode(*root);
    // Each path walks the dump by key or by array index. For example,
    // children.0.components.0.enabled goes from the root to Title, then to its label, which was
    // disabled above.
    const std::pair<const char*, const char*> expected[] = {
        {"name", "Root"},
        {"position", "[1.0,2.0,0.0]"},
        {"components.0.type", "RectTransform"},
        {"components.0.fields.sizeDelta", "[30.0,40.0]"},
        {"components.1.type", "Panel"},
        {"components.1.enabled", "True"},
        {"components.1.fields.weights", "[0.5]"},
        {"components.1.fields.anchor", R"({"node":"Root/Title/Hidden"})"},
        {"components.1.fields.title", R"({"node":"Root/Title","component":"Label"})"},
        {"components.1.fields.labels.1", "null"},
        {"components.2", R"({"type":"Unlisted"})"},
        {"children.0.components.0.enabled", "False"},
        {"children.0.components.0.fields.text", "Hi"},
        {"children.0.children.0.active", "False"},
        {"children.0.children.0.activeInHierarchy", "False"},
        {"children.0.children.0.children", "[]"},
    };
    // Values print as plain text (booleans as True and False), collections as compact JSON.
    for (const auto& [path, text] : expected) EXPECT_EQ(dump->Get(path)->ToString(), text) << path;
}

}  // namespace
