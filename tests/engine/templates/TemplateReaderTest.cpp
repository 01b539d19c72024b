// Template documents read, instantiated and wired.
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/TemplateError.h"
#include "engine/templates/TemplateReader.h"
#include "tests/engine/templates/TemplateTestTypes.h"

namespace {

using Engine::Node;
using EngineTest::Label;
using EngineTest::Panel;

// The title is referred to before it is defined, by node id and by component id.
constexpr const char* DIALOG = R"({
  "name": "Dialog", "layer": 5, "position": [10, 20], "rotation": [0, 0, 90], "scale": [2, 2, 1],
  "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [300, 200]}},
    {"type": "Panel", "id": "panel", "fields": {
      "count": 3, "speed": 1.5, "open": true, "size": [4, 5], "offset": [1, 2, 3], "mode": 2,
      "anchor": {"ref": "body"}, "title": {"ref": "titleNode"},
      "labels": [{"ref": "titleLabel"}, null, {"ref": "footer"}], "weights": [0.5, 2]
    }}
  ],
  "children": [
    {"name": "Title", "id": "titleNode", "components": [
      {"type": "Label", "id": "titleLabel", "fields": {"text": "Hello", "color": [1, 0, 0]}}
    ]},
    {"name": "Body", "id": "body", "active": false, "children": [
      {"name": "Footer", "id": "footer", "components": [{"type": "Label"}]}
    ]}
  ]
})";

// Registration comes first because ReadTemplate looks component types up by name. The world must
// exist before nodes are made, since Instantiate and Node::Create are not handed one.
class Templates : public testing::Test {
protected:
    void SetUp() override { EngineTest::RegisterTemplateTestTypes(); }
    Engine::World world;
};

TEST_F(Templates, AnInstanceCopiesTheTreeAndWiresReferencesToItsOwnCopies) {
    // One template serves both instances. The second argument is the document name that error
    // messages quote.
    const Engine::Template dialog = Engine::ReadTemplate(DIALOG, "UI/Dialog.json");
    Node* first = Engine::Instantiate(dialog);
    Node* second = Engine::Instantiate(dialog);

    EXPECT_EQ(first->Name(), "Dialog");
    EXPECT_EQ(first->Layer(), 5);
    EXPECT_EQ(first->LocalEulerAngles(), (Engine::Vector3{0, 0, 90}));
    // RectTransform is listed among the components like any other type, and the node then returns
    // it from GetRectTransform().
    EXPECT_EQ(first->GetRectTransform()->SizeDelta(), (Engine::Vector2{300, 200}));
    // Find walks through Body even though the document marks it inactive. Footer's parent is Body,
    // so this reads Body's own flag.
    EXPECT_EQ(first->Find("Body/Footer")->Parent()->ActiveSelf(), false);
    EXPECT_EQ(first->ChildCount(), 2);

    auto* panel = first->GetComponent<Panel>();
    EXPECT_EQ(panel->count, 3);
    EXPECT_FLOAT_EQ(panel->speed, 1.5f);
    EXPECT_TRUE(panel->open);
    EXPECT_EQ(panel->size, (Engine::Vector2{4, 5}));
    EXPECT_EQ(panel->offset, (Engine::Vector3{1, 2, 3}));
    EXPECT_EQ(panel->mode, 2);
    EXPECT_EQ(panel->weights, (std::vector<float>{0.5f, 2}));
    // "body" is defined further down the document than the panel that refers to it, so references
    // can be wired only once the whole tree has been built.
    EXPECT_EQ(panel->anchor.Get(), first->Find("Body"));
    // The field holds a Label but the document gives the id of the Title node, so wiring picks the
    // Label found on that node.
    EXPECT_EQ(panel->title.Get(), first->Find("Title")->GetComponent<Label>());
    ASSERT_EQ(panel->labels.size(), 3u);
    // labels[0] names the component id "titleLabel" and title names the node id "titleNode"; both
    // must end at the same Label.
    EXPECT_EQ(panel->labels[0], panel->title);
    // A null in the list keeps its place as an empty reference, so the list has three entries and
    // footer stays at index 2.
    EXPECT_FALSE(panel->labels[1]);
    EXPECT_EQ(panel->labels[2].Get(), first->Find("Body/Footer")->GetComponent<Label>());
    EXPECT_EQ(panel->title->text, "Hello");
    // The document gives three numbers for the color, and the alpha that is left out becomes 1.
    EXPECT_EQ(panel->title->color, (Engine::Color{1, 0, 0, 1}));

    auto* other = second->GetComponent<Panel>();
    // The second instance must point into its own tree. Sharing the first one's Label would let a
    // change to one dialog show up in the other.
    EXPECT_EQ(other->title.Get(), second->Find("Title")->GetComponent<Label>());
    EXPECT_NE(other->title, panel->title);
}

TEST_F(Templates, CreationSeesAWiredTreeAndEveryPartIsCreatedBeforeAnyIsEnabled) {
    const Engine::Template dialog = Engine::ReadTemplate(R"({"name": "Root", "components": [
        {"type": "Panel", "fields": {"title": {"ref": "t"}}}],
      "children": [{"name": "Child", "components": [{"type": "Panel"}]},
                   {"name": "T", "components": [{"type": "Label", "id": "t"}]}]})",
                                                         "Root.json");
    std::vector<std::string> journal;
    // The inactive shelf holds back OnCreated and OnEnabled. The journals are attached only after
    // Instantiate returns, so the "created" lines can appear later only if creation really waited
    // for activation.
    Node* shelf = Node::Create("Shelf");
    shelf->SetActive(false);
    Node* root = Engine::Instantiate(dialog, shelf);
    for (Panel* panel : root->GetComponentsInChildren<Panel>(true)) panel->journal = &journal;
    EXPECT_TRUE(journal.empty());

    shelf->SetActive(true);
    // Both "created" lines come before the first "enabled" line, so a component's OnEnabled can
    // count on the other panel having been created. Within each phase the parent comes before the
    // child.
    EXPECT_EQ(journal, (std::vector<std::string>{"Root created", "Child created", "Root enabled",
                                                 "Child enabled"}));
    // The title refers to a Label on the second child, and the reference was already set when the
    // root's OnCreated ran.
    EXPECT_TRUE(root->GetComponent<Panel>()->titleWiredWhenCreated);
}

TEST_F(Templates, ActiveFlagsOfTheCallerAndTheDocumentBothHold) {
    const Engine::Template hidden =
        Engine::ReadTemplate(R"({"name": "Hidden", "active": false})", "Hidden.json");
    const Engine::Template shown = Engine::ReadTemplate(R"({"name": "Shown"})", "Shown.json");
    // The instance is active only if both sides agree. Here the document says false and the caller
    // leaves the default; on the next line the document is silent and the caller passes false.
    EXPECT_FALSE(Engine::Instantiate(hidden)->ActiveSelf());
    EXPECT_FALSE(Engine::Instantiate(shown, nullptr, false)->ActiveSelf());
    Node* parent = Node::Create("Parent");
    Node* child = Engine::Instantiate(shown, parent);
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_TRUE(child->ActiveInHierarchy());
}

TEST_F(Templates, ASceneHasSeveralRootsAndIsNotInstantiatedAsOne) {
    const Engine::Template scene = Engine::ReadTemplate(
        R"({"roots": [{"name": "A", "components": [{"type": "Panel", "fields": {"anchor": {"ref": "b"}}}]},
                      {"name": "B", "id": "b"}]})",
        "Scenes/Two.json");
    // Instantiate returns a single node, so a document with two roots is refused there and has to
    // go through InstantiateRoots.
    EXPECT_EQ(scene.RootCount(), 2);
    EXPECT_THROW(Engine::Instantiate(scene), Engine::TemplateError);
    const auto roots = Engine::InstantiateRoots(scene);
    ASSERT_EQ(roots.size(), 2u);
    // Ids belong to the whole document and not to one root: A's anchor reaches B, which is a
    // separate root and is defined after it. The returned roots keep document order.
    EXPECT_EQ(roots[0]->GetComponent<Panel>()->anchor.Get(), roots[1]);
}

TEST_F(Templates, AReferenceThatCannotBeWiredLeavesNothingBehind) {
    // A node id for a component field, on a node without such a component.
    const Engine::Template broken = Engine::ReadTemplate(
        R"({"name": "Root", "components": [{"type": "Panel", "fields": {"title": {"ref": "bare"}}}],
            "children": [{"name": "Bare", "id": "bare"}]})",
        "Broken.json");
    try {
        // Reading succeeds because the id "bare" exists. The mismatch shows up only at wiring,
        // when that node turns out to have no Label.
        Engine::Instantiate(broken);
        FAIL() << "expected a TemplateError";
    } catch (const Engine::TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("field \"title\" of Panel"), std::string::npos)
            << e.what();
    }
    // Root and Bare had to be built before wiring could fail, so the half-made tree must be gone
    // by the time the exception arrives, with no Step needed.
    EXPECT_TRUE(world.Roots().empty());
}

// The name becomes part of the GoogleTest name, so it may hold only letters and digits and must be
// unique within the table.
struct BadDocument {
    const char* name;
    const char* text;
    const char* message;  // a fragment of the error
};

// Each document is meant to break one rule, so the fragment identifies the check that fired.
// Values are not converted: the text "3" and the fraction 1.5 are both refused for the int field
// count.
const BadDocument BAD_DOCUMENTS[] = {
    {"MalformedJson", R"({"name": )", "not valid JSON"},
    {"NotAnObject", R"([1, 2])", "a document is a node object"},
    {"EmptyRoots", R"({"roots": []})", "\"roots\" must be a list of nodes"},
    {"NoName", R"({"layer": 1})", "a node needs a \"name\" text"},
    {"UnknownNodeKey", R"({"name": "A", "colour": 1})", "at A: unknown key \"colour\""},
    {"UnknownType", R"({"name": "A", "components": [{"type": "Nope"}]})",
     "no component type of that name"},
    {"NotCreatable", R"({"name": "A", "components": [{"type": "NeedsArgument"}]})",
     "cannot be made from a template"},
    {"UnknownField", R"({"name": "A", "components": [{"type": "Label", "fields": {"txt": "x"}}]})",
     "no field \"txt\""},
    {"TextForInt", R"({"name": "A", "components": [{"type": "Panel", "fields": {"count": "3"}}]})",
     "expects a whole number"},
    {"FractionForInt",
     R"({"name": "A", "components": [{"type": "Panel", "fields": {"count": 1.5}}]})",
     "expects a whole number"},
    {"ShortVector", R"({"name": "A", "position": [1]})", "at A \"position\": expects a vector"},
    {"BadReference",
     R"({"name": "A", "components": [{"type": "Panel", "fields": {"anchor": "A"}}]})",
     "a reference is {\"ref\": id} or null"},
    {"UnknownId",
     R"({"name": "A", "components": [{"type": "Panel", "fields": {"anchor": {"ref": "x"}}}]})",
     "no id \"x\" in this document"},
    {"RepeatedId", R"({"name": "A", "id": "x", "children": [{"name": "B", "id": "x"}]})",
     "the id \"x\" is used twice"},
    {"ListForScalar",
     R"({"name": "A", "components": [{"type": "Panel", "fields": {"weights": 1}}]})",
     "expects a list"},
    {"ChildNotObject", R"({"name": "A", "children": [3]})", "at A: a node must be an object"},
};

// Deriving from Templates keeps its SetUp. Without the registered types, a case such as
// UnknownField would stop at the type lookup and never reach the field check.
class BadTemplates : public Templates, public testing::WithParamInterface<BadDocument> {};

TEST_P(BadTemplates, AreRefusedNamingTheDocumentAndThePlace) {
    try {
        Engine::ReadTemplate(GetParam().text, "UI/Bad.json");
        // FAIL() returns from the test, so a document that is accepted by mistake is reported here
        // and the message checks are skipped.
        FAIL() << "expected a TemplateError";
    } catch (const Engine::TemplateError& e) {
        const std::string message = e.what();
        // The start is compared exactly so that the document's name comes first, while the table's
        // fragment may stand anywhere after it.
        EXPECT_TRUE(message.starts_with("template \"UI/Bad.json\"")) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, BadTemplates, testing::ValuesIn(BAD_DOCUMENTS),
                         [](const auto& test) { return test.param.name; });

}  // namespace
